/*
 * Starts a coroutine at each enabling that waits out AutoDestrTime and then destroys the whole
 * game object, not just this component.
 */
#include "game/modes/self_destruction_by_timer.h"

#include "platform/engine/component_class.h"

namespace crumple {

void SelfDestructionByTimer::OnEnable() { StartCoroutine(DestroyLater()); }

Routine SelfDestructionByTimer::DestroyLater() {
    co_await Seconds{AutoDestrTime};
    Destroy(&gameObject());
}

void SelfDestructionByTimer::Describe(ComponentClass<SelfDestructionByTimer>& c) {
    c.Field("AutoDestrTime", &SelfDestructionByTimer::AutoDestrTime);
}

}  // namespace crumple
