/*
 * Forwards a component's requests to its game object, the lifecycle and the coroutine scheduler,
 * keeping only its own enabled state here. Coroutines belong to the component that started them,
 * which is how StopAllCoroutines finds them.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "runtime/core/lifecycle.h"
#include "runtime/core/routine_scheduler.h"

namespace crumple {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the lifecycle is told, so code run by that call sees the new value. During
    // destruction only the flag changes.
    enabled_ = value;
    if (!destroying_) Lifecycle::EnabledChanged(*this, value);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Like the engines this follows: a routine cannot start on an inactive object.
    if (!gameObject_->activeInHierarchy() || destroying_) return {};
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (handle) RoutineScheduler::Get().Stop(handle.id);
    // Cleared so that a stale id is not used again.
    handle = {};
}

void Component::StopAllCoroutines() { RoutineScheduler::Get().StopOwnedBy(this); }

bool Component::IsRunning(RoutineHandle handle) const {
    return handle && RoutineScheduler::Get().IsRunning(handle.id);
}

}  // namespace crumple
