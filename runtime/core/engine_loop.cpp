#include "runtime/core/engine_loop.h"

#include <algorithm>

#include "runtime/core/lifecycle.h"
#include "runtime/core/main_thread_queue.h"
#include "runtime/core/routine_scheduler.h"
#include "runtime/core/scene_runtime.h"
#include "runtime/core/time_state.h"

namespace crumple {
namespace {

double gAccumulator = 0;

// Services hook themselves in on first use, often from inside another hook, so each phase
// runs over a copy: a hook added now runs from the next phase on, and the one running is
// never moved under its own feet.
template <typename... Args>
void RunHooks(const std::vector<std::function<void(Args...)>>& hooks, Args... args) {
    auto snapshot = hooks;
    for (auto& hook : snapshot) hook(args...);
}

template <typename Phase>
void ForLiveScenes(Phase phase) {
    for (Scene* scene : SceneRuntime::Get().liveScenes()) phase(*scene);
}

void AdvanceTime(double dt) {
    TimeState& t = TheTime();
    t.unscaledDeltaTime = static_cast<float>(dt);
    float capped = std::min(static_cast<float>(dt), Engine::kMaxDeltaTime);
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime += dt;
    ++t.frameCount;
}

void RunFixedSteps() {
    TimeState& t = TheTime();
    gAccumulator += t.deltaTime;
    int steps = 0;
    while (gAccumulator >= t.fixedDeltaTime && steps < Engine::kMaxFixedStepsPerFrame) {
        t.inFixedStep = true;
        ForLiveScenes(Lifecycle::RunFixedUpdate);
        RunHooks(Engine::hooks().physicsStep, t.fixedDeltaTime);
        t.fixedTime += t.fixedDeltaTime;
        RoutineScheduler::Get().ResumeFixedStep();
        t.inFixedStep = false;
        gAccumulator -= t.fixedDeltaTime;
        ++steps;
    }
    // A backlog beyond the cap is dropped rather than carried into later frames.
    gAccumulator = std::min(gAccumulator, static_cast<double>(t.fixedDeltaTime));
}

}  // namespace

FrameHooks& Engine::hooks() {
    static FrameHooks hooks;
    return hooks;
}

void Engine::Tick(double unscaledDeltaSeconds) {
    RunHooks(hooks().input);
    AdvanceTime(unscaledDeltaSeconds);
    RunMainThreadQueue();
    RunFixedSteps();
    ForLiveScenes(Lifecycle::RunStarts);
    ForLiveScenes(Lifecycle::RunUpdate);
    RoutineScheduler::Get().ResumeFrame();
    ForLiveScenes(Lifecycle::RunLateUpdate);
    RunHooks(hooks().late, TheTime().unscaledDeltaTime);
    RunHooks(hooks().render);
    RoutineScheduler::Get().ResumeEndOfFrame();
    Lifecycle::FlushDestroys();
    ForLiveScenes(Lifecycle::Compact);
    SceneRuntime::Get().AdvanceLoad();
}

void Engine::Reset() {
    SceneRuntime::Get().Reset();
    RoutineScheduler::Get().Reset();
    ClearMainThreadQueue();
    RunHooks(hooks().reset);
    hooks() = FrameHooks{};
    TheTime() = TimeState{};
    gAccumulator = 0;
}

}  // namespace crumple
