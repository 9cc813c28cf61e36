/*
 * Waits in a coroutine, then plays the configured animator state again. Each request starts its
 * own wait, and disabling the component stops them all.
 */
#include "game/modes/delay_tween_loop.h"

#include "platform/engine/component_class.h"
#include "platform/ui/animator.h"

namespace crumple {

void DelayTweenLoop::Awake() {
    if (!animation) animation = GetComponent<Animator>();
}

void DelayTweenLoop::RestartWithDelay(float delay) {
    if (gameObject().activeInHierarchy()) StartCoroutine(RestartLater(delay));
}

void DelayTweenLoop::OnDisable() { StopAllCoroutines(); }

Routine DelayTweenLoop::RestartLater(float delay) {
    co_await RealSeconds{delay};
    // The animator is tested after the wait, since it may be unset or destroyed by then.
    if (animation) animation->Play(state);
}

void DelayTweenLoop::Describe(ComponentClass<DelayTweenLoop>& c) {
    c.Field("animation", &DelayTweenLoop::animation)
        .Field("state", &DelayTweenLoop::state)
        .Operation("RestartWithDelay", &DelayTweenLoop::RestartWithDelay);
}

}  // namespace crumple
