// Building each free-ride map and derby arena headless, as the game loads it: the whole game
// booted in a temporary data folder and waiting in the garage, then the map read, built a batch
// of objects a frame, checked, and activated (its pieces generate their meshes and colliders as they
// wake). build_s is the time from the request to the map being the active scene; max_frame_ms
// the longest frame on the way (headless, without drawing). Each build reads the map's file
// afresh. Goal: build_s within 0.5 s for every map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/boot/game_boot.h"
#include "build_info.h"
#include "platform/engine.h"
#include "platform/engine/scene_files.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

bool StepUntilScene(GameBoot& game, const std::string& name, double seconds, double* longest = nullptr) {
    for (double t = 0; t < seconds; t += GameBoot::FrameLength()) {
        if (SceneManager::GetActiveScene().name() == name) return true;
        auto frame = Clock::now();
        game.Step(GameBoot::FrameLength());
        if (longest) *longest = std::max(*longest, Seconds(Clock::now() - frame) * 1000);
    }
    return SceneManager::GetActiveScene().name() == name;
}

void BuildMap(benchmark::State& state, const std::string& map) {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("crumple-map-bench-" + std::to_string(random()));
    {
        BootOptions options;
        options.dataDir = folder.string();
        options.contentDir = CRUMPLE_SOURCE_DATA_DIR;
        options.headless = true;
        options.unattended = true;
        options.seed = 7;
        options.logLevel = "error";
        GameBoot game(options);
        game.Start();
        PrefsArray::SetBool("FirstGarageLoad", true);  // a returning player: no pre-tutorial
        if (!StepUntilScene(game, "Garage", 60)) return state.SkipWithError("the garage never opened");

        double buildSeconds = 0, longestFrames = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            if (!SceneManager::LoadSceneAsync(map)) return state.SkipWithError(("no map " + map).c_str());
            double longest = Seconds(Clock::now() - start) * 1000;
            if (!StepUntilScene(game, map, 60, &longest)) return state.SkipWithError((map + " never opened").c_str());
            buildSeconds += Seconds(Clock::now() - start);
            longestFrames += longest;

            state.PauseTiming();  // back to the garage, outside the measure
            SceneManager::LoadSceneAsync("Garage");
            StepUntilScene(game, "Garage", 60);
            SceneFiles::ForgetFiles();  // the map's file read again, as on a first visit
            state.ResumeTiming();
        }
        state.counters["build_s"] = benchmark::Counter(buildSeconds, benchmark::Counter::kAvgIterations);
        state.counters["max_frame_ms"] = benchmark::Counter(longestFrames, benchmark::Counter::kAvgIterations);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(BuildMap, NEWFREEMODE, std::string("NEWFREEMODE"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, FREEMODE_INDUSTRIAL, std::string("FREEMODE_INDUSTRIAL"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, City, std::string("City"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, CRASHARENA1, std::string("CRASHARENA1"))->Unit(benchmark::kMillisecond)->UseRealTime();
// The derby arenas.
BENCHMARK_CAPTURE(BuildMap, DerbyAirport, std::string("DerbyAirport"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyDesert, std::string("DerbyDesert"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyDockyard2, std::string("DerbyDockyard2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyIndustrial, std::string("DerbyIndustrial"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyStadium, std::string("DerbyStadium"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyWhirlpool, std::string("DerbyWhirlpool"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, DerbyWhirlpool2, std::string("DerbyWhirlpool2"))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace crumple
