// Frame time of the render test scene (ground, sun, box cars with headlights) in a
// 1280x720 window at high quality: shadows, post pass and an empty interface frame
// included. Needs a display (e.g. under xvfb-run); without one it reports why and
// measures nothing.
#include <benchmark/benchmark.h>

#include "platform/render.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/display.h"
#include "runtime/render/graphics.h"
#include "tests/window/box_scene.h"

namespace crumple {
namespace {

void BM_RenderFrame(benchmark::State& state) {
    Engine::Reset();
    Quality::Apply(static_cast<int>(state.range(1)));
    try {
        Graphics::Open({.headless = false, .width = 1280, .height = 720});
    } catch (const DisplayError& e) {
        state.SkipWithError(e.what());
        return;
    }
    test::BuildBoxScene(static_cast<int>(state.range(0)));
    auto frame = [] {
        Graphics::BeginFrame();
        Engine::Tick(1.0 / 60.0);
    };
    frame();  // first uploads
    for (auto _ : state) frame();
    state.counters["draws"] = Graphics::Backend()->stats().drawCalls;
    Engine::Reset();
    Graphics::Close();
    Quality::Apply(2);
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
