#include "game/progression/game_data_backup.h"

#include <ctime>

#include "platform/prefs.h"

namespace crumple {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::string KeepUnreadableText(std::string_view key, std::string_view text) {
    std::string base = std::string(key) + ".corrupt." + UtcStamp();
    std::string backup = base;
    for (int n = 1; PrefsStore::HasKey(backup); ++n) backup = base + "-" + std::to_string(n);
    PrefsStore::SetString(backup, text);
    return backup;
}

}  // namespace crumple
