/*
 * Turns the blend of PingPongMover into positions of a kinematic body, which Awake finds or adds.
 */
#include "game/modes/move_rigidbody.h"

#include "game/modes/ping_pong_timing.h"
#include "platform/physics.h"

namespace crumple {

void MoveRigidbody::Awake() {
    body_ = GetComponent<Rigidbody>();
    // Apply uses body_ unchecked, so an object without a body gets one here, before Start can
    // begin a move.
    if (!body_) body_ = gameObject().AddComponent<Rigidbody>();
    body_->isKinematic = true;
}

void MoveRigidbody::Apply(float blend) { body_->setPosition(Vector3::Lerp(StartPosition, FinishPosition, blend)); }

void MoveRigidbody::Describe(ComponentClass<MoveRigidbody>& c) {
    c.Field("StartPosition", &MoveRigidbody::StartPosition).Field("FinishPosition", &MoveRigidbody::FinishPosition);
    DescribeTiming(c);
}

}  // namespace crumple
