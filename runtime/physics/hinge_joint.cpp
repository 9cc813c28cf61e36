/*
 * Registers the hinge's record with the physics world while enabled; the Bullet constraint itself
 * is built later, in PhysicsWorld::SyncJoints.
 */
#include "platform/physics/hinge_joint.h"

#include "runtime/physics/records.h"
#include "runtime/physics/world.h"

namespace crumple {

HingeJoint::HingeJoint() : record_(std::make_unique<JointRecord>()) { record_->owner = this; }

HingeJoint::~HingeJoint() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*record_);
}

void HingeJoint::OnEnable() { PhysicsWorld::Get().Add(*record_); }

void HingeJoint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*record_);
}

float HingeJoint::angle() const {
    if (!record_->constraint) return 0;
    // Refreshes the angle from the bodies' current poses before it is read.
    record_->constraint->calculateTransforms();
    return record_->constraint->getAngle(0) * kRad2Deg;
}

}  // namespace crumple
