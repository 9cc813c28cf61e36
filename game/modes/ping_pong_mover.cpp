/*
 * Drives a mover's Apply from coroutines: Start picks the endless PingPong or a single Play, and
 * both build on Blend.
 */
#include "game/modes/ping_pong_mover.h"

namespace crumple {

void PingPongMover::Start() {
    if (Loop) {
        StartCoroutine(PingPong());
    } else {
        Play();
    }
}

void PingPongMover::Play() {
    if (Loop || isMoving) return;
    // Set before the routine starts, so that Once, should it finish at once, has the last word on
    // the flag.
    isMoving = true;
    StartCoroutine(Once());
}

Routine PingPongMover::Blend(bool towardsFinish) {
    bool physics = StepsWithPhysics();
    for (float t = 0;;) {
        // With Duration 2, t = 0.5 gives 0.25. Clamping makes the last Apply land exactly on the
        // end; a Duration of 0 or less jumps there without waiting.
        float k = Duration > 0 ? Mathf::Clamp01(t / Duration) : 1.0f;
        Apply(towardsFinish ? k : 1 - k);
        if (k >= 1) co_return;
        if (physics) {
            co_await FixedStep{};
            t += Time::fixedDeltaTime();
        } else {
            co_await NextFrame{};
            t += Time::deltaTime();
        }
    }
}

Routine PingPongMover::PingPong() {
    for (;;) {
        co_await Blend(true);
        co_await Seconds{DelayAtFinishPosition};
        co_await Blend(false);
        co_await Seconds{DelayAtFinishPosition};
    }
}

Routine PingPongMover::Once() {
    co_await Blend(true);
    isMoving = false;
}

}  // namespace crumple
