/*
 * Chooses an untaken key first and writes the backup under it, so earlier backups keep their
 * content.
 */
#include "game/progression/game_data_backup.h"

#include "platform/prefs.h"
#include "platform/time_format.h"

namespace crumple {
namespace {

std::string FreeBackupKey(std::string_view key) {
    std::string stamp = FormatUtc(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ");
    std::string base = std::string(key) + ".corrupt." + stamp;
    std::string backup = base;
    // A second backup within the same second gets "-1", a third "-2"; each suffix is added to
    // base, so they do not pile up.
    for (int n = 1; PrefsStore::HasKey(backup); ++n) backup = base + "-" + std::to_string(n);
    return backup;
}

}  // namespace

std::string KeepUnreadableText(std::string_view key, std::string_view text) {
    std::string backup = FreeBackupKey(key);
    PrefsStore::SetString(backup, text);
    return backup;
}

std::string KeepStoredValue(std::string_view key) {
    std::string backup = FreeBackupKey(key);
    PrefsStore::CopyValue(key, backup);
    return backup;
}

}  // namespace crumple
