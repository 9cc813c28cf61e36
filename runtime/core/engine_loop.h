#pragma once
// The frame loop. One Tick is one frame, in this order:
//   input hooks -> time -> work posted to the main thread -> fixed steps (accumulated scaled time; each step: FixedUpdate,
//   physics hooks, fixed-step routines; at most 5 a frame) -> Start of newly active
//   components -> Update -> routines -> LateUpdate -> late hooks (tweens) -> render hooks ->
//   end-of-frame routines -> deferred destroys -> pending scene build step / activation.
// Scenes run in the order: the persistent set, then the active scene.
#include <functional>
#include <vector>

namespace crumple {

struct FrameHooks {
    std::vector<std::function<void()>> input;
    std::vector<std::function<void(float)>> physicsStep;  // after FixedUpdate, with the step
    std::vector<std::function<void(float)>> late;         // after LateUpdate, with unscaled dt
    std::vector<std::function<void()>> render;
    // Run by Engine::Reset before the hooks themselves are cleared (services drop their state).
    std::vector<std::function<void()>> reset;
};

class Engine {
public:
    static constexpr int kMaxFixedStepsPerFrame = 5;
    // A frame longer than this advances game time by this much only (a stall is not a leap).
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static void Tick(double unscaledDeltaSeconds);
    static FrameHooks& hooks();
    // Destroys every object and scene, stops every routine and rewinds the clock.
    static void Reset();
};

}  // namespace crumple
