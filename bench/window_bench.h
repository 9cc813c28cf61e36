#pragma once
// A 1280x720 window for the benchmarks that draw a scene of their own, without the game:
// the engine reset, the quality level set, then frames drawn at a fixed step.
#include <benchmark/benchmark.h>

#include "platform/render.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/display.h"
#include "runtime/render/graphics.h"

namespace crumple::bench {

// False, with the reason given to the benchmark, when there is no display.
inline bool OpenWindow(benchmark::State& state, int quality) {
    Engine::Reset();
    Quality::Apply(quality);
    try {
        Graphics::Open({.headless = false, .width = 1280, .height = 720});
    } catch (const DisplayError& e) {
        state.SkipWithError(e.what());
        return false;
    }
    return true;
}

inline void DrawFrame() {
    Graphics::BeginFrame();
    Engine::Tick(1.0 / 60.0);
}

// The scene gone, the window closed and the quality back at its default.
inline void CloseWindow() {
    Engine::Reset();
    Graphics::Close();
    Quality::Apply(2);
}

}  // namespace crumple::bench
