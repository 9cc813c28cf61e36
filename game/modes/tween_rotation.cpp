/*
 * Turns a rigid body to the blend of two sets of Euler angles. Awake must run before Apply,
 * because it finds or adds the body that Apply turns.
 */
#include "game/modes/tween_rotation.h"

#include "game/modes/ping_pong_timing.h"
#include "platform/physics.h"

namespace crumple {

void TweenRotation::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) body_ = gameObject().AddComponent<Rigidbody>();
    // Kinematic, so that forces and collisions do not turn it off the blended angle.
    body_->isKinematic = true;
    body_->useGravity = false;
}

void TweenRotation::Apply(float blend) {
    Vector3 e = Vector3::Lerp(StartRotation, FinishRotation, blend);
    body_->setRotation(Quaternion::Euler(e.x, e.y, e.z));
}

void TweenRotation::Describe(ComponentClass<TweenRotation>& c) {
    c.Field("StartRotation", &TweenRotation::StartRotation).Field("FinishRotation", &TweenRotation::FinishRotation);
    DescribeTiming(c);
}

}  // namespace crumple
