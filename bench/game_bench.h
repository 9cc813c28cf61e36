#pragma once
// The whole game booted for a benchmark, as a player starts it: a temporary data folder, the
// game's own content, seed 7, a returning player (no pre-tutorial) waiting in the garage.
// Shared by the benchmarks that time the game on its maps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/boot/game_boot.h"
#include "build_info.h"
#include "game/services/scene_loader.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace crumple::bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Steps frames until `name` is the active scene, at most `seconds` of play; the longest frame
// on the way (ms) goes to `longest` when given.
inline bool StepUntilScene(GameBoot& game, const std::string& name, double seconds, double* longest = nullptr) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) {
        if (SceneManager::GetActiveScene().name() == name) return true;
        auto frame = Clock::now();
        game.Step(GameBoot::FrameLength());
        if (longest) *longest = std::max(*longest, Milliseconds(Clock::now() - frame));
    }
    return SceneManager::GetActiveScene().name() == name;
}

inline void StepFor(GameBoot& game, double seconds) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) game.Step(GameBoot::FrameLength());
}

// The booted game in the garage, its data folder removed afterwards. `ready()` is false (with
// the reason given to the benchmark) when the game did not start or the garage never opened.
class BenchGame {
public:
    BenchGame(benchmark::State& state, const std::string& folderName, bool headless, const std::string& logLevel) {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(random()));
        BootOptions options;
        options.dataDir = folder_.string();
        options.contentDir = CRUMPLE_SOURCE_DATA_DIR;
        options.headless = headless;
        options.unattended = true;
        options.seed = 7;
        options.logLevel = logLevel;
        game_ = std::make_unique<GameBoot>(options);
        try {
            game_->Start();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        PrefsArray::SetBool("FirstGarageLoad", true);
        ready_ = StepUntilScene(*game_, "Garage", 60);
        if (!ready_) state.SkipWithError("the garage never opened");
    }
    ~BenchGame() {
        game_.reset();
        std::filesystem::remove_all(folder_);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool ready() const { return ready_; }
    GameBoot& game() { return *game_; }

    // From the garage onto `map` through the game's loader, behind its loading panel; the
    // longest frame on the way (ms) goes to `longest` and the longest of the map's first few
    // frames to `firstFrames`, when given.
    bool OpenMap(benchmark::State& state, const std::string& map, double* longest = nullptr,
                 double* firstFrames = nullptr) {
        StepFor(*game_, 1);  // the loading panel slides away before the loader takes a new scene
        if (!SceneLoader::Instance) {
            state.SkipWithError("the game has no scene loader");
            return false;
        }
        SceneLoader::Instance->LoadLevelByName(map);
        if (!StepUntilScene(*game_, map, 60, longest)) {
            state.SkipWithError(("the map " + map + " never opened").c_str());
            return false;
        }
        for (int frame = 0; frame < kFirstFrames; ++frame) {
            auto started = Clock::now();
            game_->Step(GameBoot::FrameLength());
            if (firstFrames) *firstFrames = std::max(*firstFrames, Milliseconds(Clock::now() - started));
        }
        return true;
    }

private:
    // The frames after the switch still belong to the load: the scene's starts and the first
    // drawing of everything in it.
    static constexpr int kFirstFrames = 3;
    std::filesystem::path folder_;
    std::unique_ptr<GameBoot> game_;
    bool ready_ = false;
};

}  // namespace crumple::bench
