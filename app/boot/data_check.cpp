/*
 * Checks a content folder without opening a window and reports each issue as a line of text. It
 * sets up what the scene builder depends on (a temporary store, the data root, localization and
 * the registered classes and templates), collects issues from the scene files and the quest
 * catalogue, then undoes the global setup before printing. The return value serves as an exit
 * code.
 */
#include "app/boot/data_check.h"

#include <cstdlib>
#include <filesystem>

#include "game/content/car_templates.h"
#include "game/quests/quest_data.h"
#include "game/scenes/game_scenes.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"
#include "runtime/core/engine_loop.h"
#include "runtime/services/json_localization.h"

namespace crumple {
namespace fs = std::filesystem;

namespace {

// The store the car templates read their paint from: a throw-away one, never the player's.
struct ScratchStore {
    fs::path folder;
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "crumple-check-XXXXXX").string();
        // mkdtemp writes the generated name over the X's in pattern itself, so the folder's path
        // is known only after it succeeds.
        if (mkdtemp(pattern.data())) folder = pattern;
        PrefsStore::Open((folder / "prefs.db").string());
    }
    ~ScratchStore() {
        // The store is closed before its folder is deleted, so no open database is left pointing
        // at removed files.
        PrefsStore::Close();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

}  // namespace

int CheckData(const std::string& contentDir, std::ostream& out) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) {
        out << "crumple --check-data: " << contentDir << " is not a folder\n";
        return 1;
    }
    LogLevel before = Log::Level();
    Log::SetLevel(LogLevel::Off);  // the issues are printed below, once each
    ScratchStore store;
    // The data root, localization and registrations all have to be in place before
    // SceneFiles::Check builds anything.
    Assets::SetDataRoot(contentDir);
    JsonLocalization words((fs::path(contentDir) / "localization").string());
    Services::SetLocalization(&words);
    GameScenes::RegisterComponentClasses();
    GameScenes::RegisterSceneChecks();
    RegisterCarTemplates();
    std::vector<DataIssue> issues = SceneFiles::Check();
    // The quest catalogue, where the folder has one (a folder of scenes alone needs none).
    std::string quests = std::string(QuestData::kCatalogue) + ".json";
    if (fs::exists(fs::path(contentDir) / quests, ec)) {
        try {
            QuestData::LoadAll();
        } catch (const AssetError& e) {
            // A catalogue that fails to load becomes one more issue, so the scene issues already
            // found are still printed.
            issues.push_back({quests, "", "", "", e.what()});
        }
    }
    Engine::Reset();
    // words is a local, so the global pointer to it has to be cleared before this function
    // returns.
    Services::SetLocalization(nullptr);
    Log::SetLevel(before);
    for (const DataIssue& issue : issues) out << issue.Text() << '\n';
    out << "data check of " << contentDir << ": " << SceneFiles::SceneNames().size() << " scenes, "
        << issues.size() << (issues.size() == 1 ? " issue" : " issues") << '\n';
    return issues.empty() ? 0 : 1;
}

}  // namespace crumple
