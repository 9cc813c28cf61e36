// Building each free-ride map and derby arena headless, as the game loads it: the whole game
// booted in a temporary data folder and waiting in the garage, then the map read, built a batch
// of objects a frame, checked, and activated (its pieces generate their meshes and colliders as they
// wake). build_s is the time from the request to the map being the active scene; max_frame_ms
// the longest frame on the way (headless, without drawing). Each build reads the map's file
// afresh. Goal: build_s within 0.5 s for every map.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/game_bench.h"
#include "platform/engine/scene_files.h"

namespace crumple {
namespace {

using bench::Clock;

void BuildMap(benchmark::State& state, const std::string& map) {
    bench::BenchGame run(state, "crumple-map-bench", true, "error");
    if (!run.ready()) return;
    GameBoot& game = run.game();
    double buildSeconds = 0, longestFrames = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!SceneManager::LoadSceneAsync(map)) return state.SkipWithError(("no map " + map).c_str());
        double longest = bench::Milliseconds(Clock::now() - start);
        if (!bench::StepUntilScene(game, map, 60, &longest)) return state.SkipWithError((map + " never opened").c_str());
        buildSeconds += bench::Milliseconds(Clock::now() - start) / 1000;
        longestFrames += longest;

        state.PauseTiming();  // back to the garage, outside the measure
        SceneManager::LoadSceneAsync("Garage");
        bench::StepUntilScene(game, "Garage", 60);
        SceneFiles::ForgetFiles();  // the map's file read again, as on a first visit
        state.ResumeTiming();
    }
    state.counters["build_s"] = benchmark::Counter(buildSeconds, benchmark::Counter::kAvgIterations);
    state.counters["max_frame_ms"] = benchmark::Counter(longestFrames, benchmark::Counter::kAvgIterations);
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
// The ramp-jump arenas.
BENCHMARK_CAPTURE(BuildMap, RampJumpTower, std::string("RampJumpTower"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, RampJumpCanyon, std::string("RampJumpCanyon"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BuildMap, RampJumpRooftop, std::string("RampJumpRooftop"))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace crumple
