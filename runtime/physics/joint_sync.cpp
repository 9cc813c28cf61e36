// Hinges as Bullet six-axis constraints: the three moves locked, two turns locked, and the
// turn about the hinge axis free or within limits.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"

namespace crumple {
namespace {

constexpr int kHingeAxis = 3;  // first rotational axis of the constraint frame

btRigidBody* BuiltBody(Rigidbody* rb) {
    return rb && rb->record()->inWorld ? rb->record()->body.get() : nullptr;
}

// A frame at the world anchor whose x axis is the world hinge axis, in the body's frame.
btTransform FrameIn(const btTransform& bodyWorld, Vector3 anchorWorld, Vector3 axisWorld) {
    btVector3 x = phys::ToBt(axisWorld.normalized());
    btVector3 y, z;
    btPlaneSpace1(x, y, z);
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btTransform world(basis, phys::ToBt(anchorWorld));
    return bodyWorld.inverse() * world;
}

}  // namespace

void PhysicsWorld::Add(JointRecord& j) {
    if (j.inWorld) return;
    j.inWorld = true;
    j.broken = false;
    joints_.push_back(&j);
}

void PhysicsWorld::Remove(JointRecord& j) {
    if (!j.inWorld) return;
    if (j.constraint) dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.builtA = j.builtB = nullptr;
    j.inWorld = false;
    std::erase(joints_, &j);
}

void PhysicsWorld::SyncJoints() {
    for (JointRecord* j : joints_) {
        if (j->broken) continue;
        HingeJoint& hinge = *j->owner;
        if (j->bodyRevision != Transform::hierarchyRevision()) {
            j->body = hinge.GetComponent<Rigidbody>();
            j->bodyRevision = Transform::hierarchyRevision();
        }
        btRigidBody* a = BuiltBody(j->body);
        btRigidBody* b = BuiltBody(hinge.connectedBody.get());
        if (!a) {
            if (!j->reportedNoBody) {
                Log::Error("HingeJoint on \"" + hinge.gameObject().name +
                           "\" needs a Rigidbody on the same object; the joint does nothing");
            }
            j->reportedNoBody = true;
            continue;
        }
        if (hinge.connectedBody && !b) continue;  // the connected body is not simulated now
        if (!b) b = &btTypedConstraint::getFixedBody();
        if (!j->constraint || j->builtA != a || j->builtB != b) {
            if (j->constraint) dynamics_->removeConstraint(j->constraint.get());
            Transform& t = hinge.transform();
            Vector3 anchor = t.TransformPoint(hinge.anchor);
            Vector3 axis = t.TransformDirection(hinge.axis);
            if (axis.sqrMagnitude() < 1e-12f) axis = t.right();
            j->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
                *a, *b, FrameIn(a->getWorldTransform(), anchor, axis),
                FrameIn(b->getWorldTransform(), anchor, axis), RO_XYZ);
            j->constraint->setLinearLowerLimit(btVector3(0, 0, 0));
            j->constraint->setLinearUpperLimit(btVector3(0, 0, 0));
            dynamics_->addConstraint(j->constraint.get(), true);
            j->builtA = a;
            j->builtB = b;
            a->activate(true);
        }
        auto& c = *j->constraint;
        float lo = hinge.useLimits ? hinge.limits.min * kDeg2Rad : 1;
        float hi = hinge.useLimits ? hinge.limits.max * kDeg2Rad : -1;  // lower above upper: free
        if (hinge.useLimits && lo > hi) std::swap(lo, hi);
        c.setAngularLowerLimit(btVector3(lo, 0, 0));
        c.setAngularUpperLimit(btVector3(hi, 0, 0));
        if (lo != j->appliedLower || hi != j->appliedUpper) {
            // A part held still on its hinge has gone to sleep; freed, it must swing at once.
            a->activate(true);
            j->appliedLower = lo;
            j->appliedUpper = hi;
        }
        // Limits bounce only when hit faster than the bounce minimum.
        btVector3 axisWorld = c.getCalculatedTransformA().getBasis().getColumn(0);
        float speed = std::fabs((a->getAngularVelocity() - b->getAngularVelocity()).dot(axisWorld)) * kRad2Deg;
        bool bounce = speed >= hinge.limits.bounceMinVelocity;
        c.setBounce(kHingeAxis, bounce ? std::clamp(hinge.limits.bounciness, 0.0f, 1.0f) : 0);
        // Bullet breaks on impulse per solver row; a force over one step gives that impulse.
        float limit = std::min(hinge.breakForce, hinge.breakTorque);
        c.setBreakingImpulseThreshold(std::isfinite(limit) ? std::max(limit, 0.0f) * stepSeconds_
                                                           : SIMD_INFINITY);
    }
}

void PhysicsWorld::CheckJoints() {
    std::vector<HingeJoint*> broken;
    for (JointRecord* j : joints_) {
        if (!j->constraint || j->constraint->isEnabled() || j->broken) continue;
        dynamics_->removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->builtA = j->builtB = nullptr;
        j->broken = true;
        broken.push_back(j->owner);
    }
    for (HingeJoint* hinge : broken) {
        Ref<HingeJoint> alive(hinge);
        float force = hinge->breakForce;
        std::vector<Ref<Component>> receivers;
        for (const auto& comp : hinge->gameObject().components()) receivers.emplace_back(comp.get());
        for (auto& ref : receivers) {
            if (Component* comp = ref.get(); comp && comp->isActiveAndEnabled()) comp->OnJointBreak(force);
        }
        if (alive) Destroy(alive.get());
    }
}

}  // namespace crumple
