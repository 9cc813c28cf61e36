/*
 * Boots the whole game on a given data folder, puts test services in place of its own and steps it
 * with a fixed frame time. The scene helpers build on each other: reaching a map first goes
 * through the garage, and each one stops with false as soon as a scene fails to arrive.
 */
#include "tests/support/game_run.h"

#include <filesystem>

#include "game/services/scene_loader.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {

GameRun::GameRun(const std::string& dataDir, RunOptions options) {
    BootOptions boot;
    boot.dataDir = dataDir;
    boot.contentDir = options.contentDir.empty() ? std::string(CRUMPLE_SOURCE_DIR) + "/data" : options.contentDir;
    boot.headless = options.headless;
    boot.unattended = options.unattended;
    // A fixed seed starts each run from the same random state.
    boot.seed = 1234;
    boot.language = options.language;
    boot.logLevel = "warning";
    boot.offline = options.offline;
    boot_ = std::make_unique<GameBoot>(boot);
    boot_->Start();
    remote_ = std::make_unique<FileRemoteConfig>(FileRemoteConfig::Options{
        boot.contentDir + "/remote_config.json", dataDir + "/remote_config.json", options.remoteMode,
        options.remoteLatency});
    // Swapped in before the first frame, when the loader starts the services.
    Services::SetRemoteConfig(remote_.get());
    Services::SetAnalytics(&analytics);
    Services::SetAds(&ads);
    Services::SetAttribution(&attribution);
}

// The game goes first, while the services it was handed by pointer, all members of this object,
// still exist.
GameRun::~GameRun() { boot_.reset(); }

void GameRun::Frames(int n) {
    for (int i = 0; i < n; ++i) boot_->Step(kFrame);
}

bool GameRun::RunUntilScene(const std::string& name, double maxSeconds) {
    // The default 30 seconds at 1/30 second a frame is about 900 steps; the check after the loop
    // covers the last one.
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
        if (ActiveScene() == name) return true;
        boot_->Step(kFrame);
    }
    return ActiveScene() == name;
}

bool GameRun::RunIntoGarage() {
    Frames(2);
    GameObject* accept = GameObject::FindByPath("SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton");
    // A missing or hidden button means consent is not being asked for, so the run simply goes on.
    if (accept && accept->activeInHierarchy()) accept->GetComponent<Button>()->Press();
    if (!RunUntilScene("Garage")) return false;
    Frames(40);  // the loading panel slides away; until then the loader takes no new scene
    return true;
}

bool GameRun::RunOntoMap(const std::string& map) {
    if (!RunIntoGarage()) return false;
    SceneLoader::Instance->LoadLevelByName(map);
    if (!RunUntilScene(map)) return false;
    Frames(2);
    // The result is not checked: true from here means the map was reached.
    SetOff();
    return true;
}

std::string GameRun::ActiveScene() const { return SceneManager::GetActiveScene().name(); }

}  // namespace crumple::test
