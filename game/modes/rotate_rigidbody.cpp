/*
 * Makes sure on waking that a kinematic, weightless body exists, then adds a small turn to its
 * rotation every physics step.
 */
#include "game/modes/rotate_rigidbody.h"

#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {

void RotateRigidbody::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) body_ = gameObject().AddComponent<Rigidbody>();
    body_->isKinematic = true;
    body_->useGravity = false;
}

void RotateRigidbody::FixedUpdate() {
    Vector3 turn = m_EulerAngleVelocity * Time::fixedDeltaTime();
    // Multiplied on the right, the turn is about the body's own axes, not the world's.
    body_->setRotation(body_->rotation() * Quaternion::Euler(turn.x, turn.y, turn.z));
}

void RotateRigidbody::Describe(ComponentClass<RotateRigidbody>& c) {
    c.Field("m_EulerAngleVelocity", &RotateRigidbody::m_EulerAngleVelocity);
}

}  // namespace crumple
