// A headless free ride with one car, as `crumple --headless` plays it: the whole game booted
// in a temporary data folder, through the loader and the garage onto the City map, then timed
// frame by frame with the player's car on the map. realtime_ratio is seconds of play per
// second of the clock on the wall.
#include <benchmark/benchmark.h>

#include "bench/game_bench.h"

namespace crumple {
namespace {

void BM_HeadlessFreeRide(benchmark::State& state) {
    bench::BenchGame run(state, "crumple-free-ride-bench", true, "warning");
    if (!run.ready() || !run.OpenMap(state, "City")) return;
    bench::StepFor(run.game(), 3);  // the car drops onto the road and settles
    const double frame = GameBoot::FrameLength();
    for (auto _ : state) run.game().Step(frame);
    state.counters["realtime_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFreeRide)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace crumple
