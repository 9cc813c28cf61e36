// A headless free ride with one car, as `crumple --headless` plays it: the whole game booted
// in a temporary data folder, through the loader and the garage onto the City map, then timed
// frame by frame with the player's car on the map. realtime_ratio is seconds of play per
// second of the clock on the wall.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/boot/game_boot.h"
#include "build_info.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

bool StepUntilScene(GameBoot& game, const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) {
        if (SceneManager::GetActiveScene().name() == name) return true;
        game.Step(GameBoot::FrameLength());
    }
    return false;
}

void StepFor(GameBoot& game, double seconds) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) game.Step(GameBoot::FrameLength());
}

void RideFreely(benchmark::State& state, GameBoot& game) {
    if (!StepUntilScene(game, "Garage", 60)) return state.SkipWithError("the garage never opened");
    StepFor(game, 1);  // the loading panel slides away before the loader takes a new scene
    if (!SceneManager::LoadSceneAsync("City") || !StepUntilScene(game, "City", 60)) {
        return state.SkipWithError("the City map never opened");
    }
    StepFor(game, 3);  // the car drops onto the road and settles
    const double frame = GameBoot::FrameLength();
    for (auto _ : state) game.Step(frame);
    state.counters["realtime_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frame, benchmark::Counter::kIsRate);
}

void BM_HeadlessFreeRide(benchmark::State& state) {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("crumple-free-ride-bench-" + std::to_string(random()));
    {
        BootOptions options;
        options.dataDir = folder.string();
        options.contentDir = CRUMPLE_SOURCE_DATA_DIR;
        options.headless = true;
        options.unattended = true;
        options.seed = 7;
        options.logLevel = "warning";
        GameBoot game(options);
        game.Start();
        PrefsArray::SetBool("FirstGarageLoad", true);  // a returning player: no pre-tutorial
        RideFreely(state, game);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessFreeRide)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace crumple
