/*
 * Remembers the last matching collider that entered and pushes its rigidbody on each physics step
 * until an exit clears it.
 */
#include "game/modes/add_velocity_in_trigger.h"

#include "game/modes/contact_tags.h"
#include "platform/engine/component_class.h"

namespace crumple {

bool AddVelocityInTrigger::Pushes(const Collider& other) {
    return IsTagged(other, "Player") || IsTagged(other, "AI") || other.gameObject().layer == kPushedLayer;
}

void AddVelocityInTrigger::OnTriggerEnter(Collider& other) {
    if (!Pushes(other)) return;
    inside_ = &other;
    body = other.attachedRigidbody();
}

void AddVelocityInTrigger::OnTriggerExit(Collider&) {
    body = nullptr;
    inside_ = nullptr;
}

void AddVelocityInTrigger::FixedUpdate() {
    // The collider may have had no rigidbody on entry, so the lookup is repeated until one is
    // found.
    if (!body && inside_) body = inside_->attachedRigidbody();
    if (!body) return;
    Vector3 along = transform().TransformDirection(Vector3{0, 1, 0.1f}.normalized());
    // Scaling by mass lifts light and heavy bodies equally fast: at Force 20, a mass of 1000 gets
    // a force of 20000.
    body->AddForce(along * (body->mass * Force));
}

void AddVelocityInTrigger::Describe(ComponentClass<AddVelocityInTrigger>& c) {
    c.Field("Force", &AddVelocityInTrigger::Force);
}

}  // namespace crumple
