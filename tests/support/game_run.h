#pragma once
// One run of the whole game in a temporary data folder, stepped frame by frame with a
// fixed dt. Several runs on the same folder act as process restarts.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/boot/game_boot.h"
#include "runtime/services/file_remote_config.h"
#include "runtime/services/local_attribution.h"
#include "runtime/services/simulated_ads.h"
#include "tests/support/recording_services.h"

namespace crumple::test {

struct RunOptions {
    std::string language = "en";
    std::string contentDir{};  // the game's data/ when empty
    bool headless = true;      // no window or sound device
    bool unattended = false;   // as a headless run without a script: consent for this run only
    FileRemoteConfig::Mode remoteMode = FileRemoteConfig::Mode::Normal;
    double remoteLatency = 0;
    bool offline = false;      // as --offline: the device reports no network
};

class GameRun {
public:
    GameRun(const std::string& dataDir, RunOptions options = {});
    ~GameRun();

    static constexpr double kFrame = 1.0 / 30.0;
    void Frames(int n);
    // Steps until the active scene has this name; false after maxSeconds of game frames.
    bool RunUntilScene(const std::string& name, double maxSeconds = 30);
    // From start-up into the garage: the consent answered if asked, the garage settled (its
    // loading panel gone). False when the garage never came.
    bool RunIntoGarage();
    // From start-up to a map as the garage's buttons go: into the garage, then the map through
    // the scene loader and off from its start panel. False when a scene never came.
    bool RunOntoMap(const std::string& map);
    std::string ActiveScene() const;

    RecordingAnalytics analytics;
    // Ads are watched to their end at once unless a test turns that off (ads.setWatchAtOnce).
    SimulatedAds ads{true};
    LocalAttribution attribution;

private:
    std::unique_ptr<FileRemoteConfig> remote_;
    std::unique_ptr<GameBoot> boot_;
};

}  // namespace crumple::test
