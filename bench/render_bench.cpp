// Frame time of the render test scene (ground, sun, box cars with headlights) in a
// 1280x720 window at high quality: shadows, post pass and an empty interface frame
// included. Needs a display (e.g. under xvfb-run); without one it reports why and
// measures nothing.
#include <benchmark/benchmark.h>

#include "bench/window_bench.h"
#include "tests/window/box_scene.h"

namespace crumple {
namespace {

void BM_RenderFrame(benchmark::State& state) {
    if (!bench::OpenWindow(state, static_cast<int>(state.range(1)))) return;
    test::BuildBoxScene(static_cast<int>(state.range(0)));
    bench::DrawFrame();  // first uploads
    for (auto _ : state) bench::DrawFrame();
    state.counters["draws"] = Graphics::Backend()->stats().drawCalls;
    bench::CloseWindow();
}
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"cars", "quality"})
    ->Args({1, 2})
    ->Args({8, 2})
    ->Args({8, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace crumple
