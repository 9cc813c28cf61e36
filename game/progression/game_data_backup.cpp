#include "game/progression/game_data_backup.h"

#include "platform/prefs.h"
#include "platform/time_format.h"

namespace crumple {
std::string KeepUnreadableText(std::string_view key, std::string_view text) {
    std::string stamp = FormatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string base = std::string(key) + ".corrupt." + stamp;
    std::string backup = base;
    for (int n = 1; PrefsStore::HasKey(backup); ++n) backup = base + "-" + std::to_string(n);
    PrefsStore::SetString(backup, text);
    return backup;
}

}  // namespace crumple
