/*
 * The script-facing side of a rigid body: it reads and drives the Bullet body held in its
 * BodyRecord. Enabling adds the record to the PhysicsWorld, disabling or destroying removes it,
 * and the Bullet body may be absent at any call. Without one, velocities are kept as pending
 * values, poses come from the transform, and forces do nothing. Bullet places a body at its centre
 * of mass, so position and centre-of-mass calls convert between that point and the object's
 * origin. Forces of different modes are first brought to one impulse per step.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"

namespace crumple {
namespace {

using phys::FromBt;
using phys::ToBt;

// Turns a force of the given mode into the impulse it gives over one step.
btVector3 ImpulseOf(Vector3 force, ForceMode mode, float mass, float dt) {
    // With force 10, mass 2 and a step of 0.02 s, the impulses are 0.2 for Force, 0.4 for
    // Acceleration, 10 for Impulse and 20 for VelocityChange. Multiplying by mass cancels Bullet's
    // later division by it.
    switch (mode) {
        case ForceMode::Force: return ToBt(force * dt);
        case ForceMode::Acceleration: return ToBt(force * (dt * mass));
        case ForceMode::Impulse: return ToBt(force);
        case ForceMode::VelocityChange: return ToBt(force * mass);
    }
    return {0, 0, 0};
}

bool Continuous(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }

}  // namespace

Rigidbody::Rigidbody() : record_(std::make_unique<BodyRecord>()) { record_->owner = this; }

Rigidbody::~Rigidbody() {
    // Existing() may return null, so a body can be destroyed when there is no world.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*record_);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*record_); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*record_);
}

Vector3 Rigidbody::velocity() const {
    return record_->body ? FromBt(record_->body->getLinearVelocity()) : record_->pendingVelocity;
}

void Rigidbody::setVelocity(Vector3 v) {
    if (!record_->body) {
        record_->pendingVelocity = v;
        return;
    }
    record_->body->setLinearVelocity(ToBt(v));
    // Bullet doesn't move a sleeping body, so a new velocity would have no effect until something
    // else woke it.
    record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return record_->body ? FromBt(record_->body->getAngularVelocity()) : record_->pendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
    if (!record_->body) {
        record_->pendingAngularVelocity = w;
        return;
    }
    record_->body->setAngularVelocity(ToBt(w));
    record_->body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    // The world offset is turned back into the body's axes but not divided by scale, matching the
    // world units that setCenterOfMass stores.
    return transform().rotation().Inverse() * (worldCenterOfMass() - position());
}

void Rigidbody::setCenterOfMass(Vector3 local) {
    // Stored in the body frame: the object's rotation, world units.
    record_->explicitCom = local;
    record_->comExplicit = true;
    // Bullet's body isn't touched here; the flag marks the shape for rebuilding, and
    // worldCenterOfMass reports Bullet's old centre until that body changes.
    record_->shapeDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    record_->comExplicit = false;
    record_->shapeDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (record_->body) return FromBt(record_->body->getCenterOfMassPosition());
    Vector3 com = record_->comExplicit ? record_->explicitCom : record_->com;
    return transform().position() + transform().rotation() * com;
}

Vector3 Rigidbody::position() const {
    if (!record_->body) return transform().position();
    // Steps back from the centre of mass to the object's origin. With no rotation, a Bullet origin
    // at x = 5 and com (1,0,0) give a position of x = 4.
    btTransform pose = record_->body->getWorldTransform() *
                       btTransform(btQuaternion::getIdentity(), ToBt(record_->com)).inverse();
    return FromBt(pose.getOrigin());
}

Quaternion Rigidbody::rotation() const {
    return record_->body ? FromBt(record_->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::setPosition(Vector3 world) {
    transform().setPosition(world);
    // With a body, position() reads Bullet's pose and not the transform, so the world is synced
    // right after the write.
    if (PhysicsWorld* w = PhysicsWorld::Existing(); w && record_->body) w->Sync();
}

void Rigidbody::setRotation(Quaternion world) {
    transform().setRotation(world);
    if (PhysicsWorld* w = PhysicsWorld::Existing(); w && record_->body) w->Sync();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = record_->body.get();
    // Unlike a velocity, a force given before the body exists is dropped, not stored.
    if (!body || isKinematic) return;
    float dt = PhysicsWorld::Get().stepSeconds();
    // Bullet multiplies a force by the step time when it integrates, so the impulse is divided by
    // dt again; a Force of 10 arrives as 10.
    if (Continuous(mode)) body->applyCentralForce(ImpulseOf(force, mode, mass, dt) / dt);
    else body->applyCentralImpulse(ImpulseOf(force, mode, mass, dt));
    body->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
    AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = record_->body.get();
    if (!body || isKinematic) return;
    btVector3 t = ToBt(torque);
    // Acceleration and velocity-change modes ignore the inertia, as they ignore mass.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Bullet will apply the inverse inertia to this torque; multiplying by the inertia first
        // cancels it, leaving the requested angular change.
        t = body->getInvInertiaTensorWorld().inverse() * t;
    }
    if (Continuous(mode)) body->applyTorque(t);
    else body->applyTorqueImpulse(t);
    body->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
    AddTorque(transform().TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    btRigidBody* body = record_->body.get();
    if (!body || isKinematic) return;
    float dt = PhysicsWorld::Get().stepSeconds();
    // Bullet expects the point relative to the centre of mass, in world axes; this arm is what
    // creates the spin.
    btVector3 arm = ToBt(worldPoint) - body->getCenterOfMassPosition();
    btVector3 impulse = ImpulseOf(force, mode, mass, dt);
    if (Continuous(mode)) body->applyForce(impulse / dt, arm);
    else body->applyImpulse(impulse, arm);
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!record_->body || isKinematic) return;
    // The body's point nearest to the explosion, from the bounds of its colliders.
    Vector3 nearest = worldCenterOfMass();
    bool any = false;
    Bounds box;
    for (Collider* c : record_->children) {
        Bounds b = c->bounds();
        // The first bounds replace the default box, which would otherwise be counted as part of
        // the body.
        if (!any) box = b;
        else box.Encapsulate(b);
        any = true;
    }
    if (any) nearest = box.ClosestPoint(position);
    float distance = Vector3::Distance(nearest, position);
    if (radius > 0 && distance > radius) return;
    // Strength falls linearly to zero at the radius: at distance 4 with radius 10 the scale is
    // 0.6. A radius of zero or less means full strength at any distance.
    float scale = radius > 0 ? 1 - distance / radius : 1;
    // Lowering the apparent source tilts the push upwards, while the falloff still uses the real
    // position.
    Vector3 from = position - Vector3::up() * upwardsModifier;
    Vector3 dir = (nearest - from).normalized();
    // When the nearest point coincides with the source there is no direction to take, so the push
    // goes straight up.
    if (dir == Vector3{}) dir = Vector3::up();
    AddForceAtPosition(dir * (explosionForce * scale), nearest, mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!record_->body) return record_->pendingVelocity;
    btVector3 arm = ToBt(worldPoint) - record_->body->getCenterOfMassPosition();
    // Adds the part of the velocity due to spin at that arm to the linear velocity.
    return FromBt(record_->body->getVelocityInLocalPoint(arm));
}

bool Rigidbody::IsSleeping() const {
    return record_->body && record_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (record_->body) record_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!record_->body) return;
    // Clearing the velocities first keeps the body from resuming its old motion when it is woken.
    record_->body->setLinearVelocity({0, 0, 0});
    record_->body->setAngularVelocity({0, 0, 0});
    record_->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace crumple
