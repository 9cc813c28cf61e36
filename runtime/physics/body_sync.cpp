// Keeping Bullet's bodies and collision objects in step with the components and transforms.
#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"

namespace crumple {
namespace {

using Kind = PhysicsObjectInfo::Kind;
using phys::FromBt;
using phys::ToBt;

// Small bodies get swept collision tests even in discrete mode, so they do not tunnel.
constexpr float kSmallBody = 0.5f;

// Searches from the collider's own object upward and returns the nearest body that is in the
// world. A Rigidbody not in the world is passed over, so a body higher up can take the collider.
// Null means the collider stands alone.
Rigidbody* FindBody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto* rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb && rb->record()->inWorld) return rb;
    }
    return nullptr;
}

// Tells whether the body is still on the collider's object or above it. It does not look for a
// nearer body; SyncCollider leaves that to a recheck.
bool StillUnder(const Collider& c, const Rigidbody& body) {
    return &c.gameObject() == &body.gameObject() || c.transform().IsChildOf(body.transform());
}

// The collider's pose in the body's frame (the body object's rotation, world units), taken
// from local values only so that it does not wobble with the body's own motion.
void PlacementInBody(const Transform& collider, const Transform& body, Vector3& pos, Quaternion& rot) {
    // The walk stops below the body, so the body's own position and rotation stay out and only its
    // local scale is applied at the end. A collider at local (1, 0, 0) under a body scaled by 2
    // lands at (2, 0, 0). A collider on the body's own object skips the loop and sits at zero.
    pos = {};
    rot = {};
    for (const Transform* t = &collider; t && t != &body; t = t->parent()) {
        pos = t->localRotation * Vector3::Scale(t->localScale, pos) + t->localPosition;
        rot = t->localRotation * rot;
    }
    pos = Vector3::Scale(body.localScale, pos);
}

// A transform's world pose and scale in one walk up its parents, with the same products in
// the same order as Transform::position, rotation and lossyScale, so the figures are the same.
struct WorldPlacement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Collects the chain from the transform (index 0) to the root (index n - 1). Position is then
// built upward from the leaf, rotation and scale downward from the root.
WorldPlacement PlacementInWorld(const Transform& t) {
    constexpr int kDeepest = 32;
    const Transform* chain[kDeepest];
    int n = 0;
    for (const Transform* up = &t; up; up = up->parent()) {
        // Chains of more than 32 transforms do not fit the fixed array and use the slower separate
        // walks.
        if (n == kDeepest) return {t.position(), t.rotation(), t.lossyScale()};
        chain[n++] = up;
    }
    WorldPlacement w{t.localPosition, chain[n - 1]->localRotation, chain[n - 1]->localScale};
    for (int i = 1; i < n; ++i) {
        w.position = chain[i]->localRotation * Vector3::Scale(chain[i]->localScale, w.position) + chain[i]->localPosition;
    }
    for (int i = n - 2; i >= 0; --i) {
        w.rotation = w.rotation * chain[i]->localRotation;
        w.scale = Vector3::Scale(w.scale, chain[i]->localScale);
    }
    return w;
}

// The pose of the object's origin. Bullet wants the pose of the centre of mass, so callers that
// place a body multiply this by ComOffset.
btTransform ObjectPose(const Transform& t) { return phys::ToBt(t.position(), t.rotation()); }

// A shift from the object's origin to its centre of mass. Object pose times this gives Bullet's
// body pose, and body pose times its inverse gives the object pose back. With com (0, 1, 0), an
// unrotated object at (5, 0, 0) has its body at (5, 1, 0).
btTransform ComOffset(Vector3 com) { return btTransform(btQuaternion::getIdentity(), ToBt(com)); }

// Frictions 0.25 and 1 are stored as 0.5 and 1, and their product is 0.5. Negative values are
// raised to 0 first, as their square root would be NaN.
void SetSurface(btCollisionObject& o, const Collider& c) {
    // Bullet multiplies the two sides' values; square roots make that the geometric mean.
    o.setFriction(std::sqrt(std::max(c.friction, 0.0f)));
    o.setRestitution(std::sqrt(std::clamp(c.bounciness, 0.0f, 1.0f)));
}

}  // namespace

// Creates the Bullet body with an empty compound and marks its settings as not yet applied.
// SyncColliders then attaches colliders and SyncBodies fills in shape, mass and pose, so the
// figures given here are placeholders.
void PhysicsWorld::Add(BodyRecord& b) {
    if (b.inWorld) return;
    Rigidbody& rb = *b.owner;
    b.compound = std::make_unique<btCompoundShape>();
    b.motion = std::make_unique<btDefaultMotionState>(ObjectPose(rb.transform()) * ComOffset(b.com));
    float mass = rb.mass > 0 ? rb.mass : 1;
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), b.compound.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.info = {Kind::Body, &rb, nullptr, false, 0};
    // Bullet keeps this address, so the record must not move while its body is in the world.
    b.body->setUserPointer(&b.info);
    // Keeps addRigidBody from giving the body the world's gravity; ApplySettings sets gravity per
    // body, following useGravity.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    dynamics_->addRigidBody(b.body.get());
    // Restores the velocity that Remove saved, so a body taken out and put back keeps moving as
    // before.
    b.body->setLinearVelocity(ToBt(b.pendingVelocity));
    b.body->setAngularVelocity(ToBt(b.pendingAngularVelocity));
    b.inWorld = true;
    b.shapeDirty = true;
    // Makes SyncPose take the transform as the truth on its first run, and RebuildBody read the
    // pose from there too.
    b.written = false;
    b.appliedMass = -1;
    b.appliedKinematic = false;
    b.appliedLayerMask = -1;
    b.gravityDirty = true;
    bodies_.push_back(&b);
    MarkAttachmentsDirty();
}

// Constraints that use the body go first, while it still exists. Its colliders are then detached,
// and the next SyncColliders finds them another body or makes them stand alone.
void PhysicsWorld::Remove(BodyRecord& b) {
    if (!b.inWorld) return;
    for (JointRecord* j : joints_) {
        if (j->constraint && (j->builtA == b.body.get() || j->builtB == b.body.get())) {
            dynamics_->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->builtA = j->builtB = nullptr;
        }
    }
    b.pendingVelocity = FromBt(b.body->getLinearVelocity());
    b.pendingAngularVelocity = FromBt(b.body->getAngularVelocity());
    dynamics_->removeRigidBody(b.body.get());
    for (ColliderRecord* c : colliders_) {
        if (c->attached == b.owner) {
            c->attached = nullptr;
            c->childIndex = -1;
            c->placed = false;
            c->info.body = nullptr;
        }
    }
    b.children.clear();
    // The body is destroyed before the motion state and compound it points to.
    b.body.reset();
    b.motion.reset();
    b.compound.reset();
    b.inWorld = false;
    std::erase(bodies_, &b);
    MarkAttachmentsDirty();
}

// Only registers the collider; its shape and Bullet object are made by the next SyncColliders. The
// layer and kind are copied here, and the later layer masks and shape keys use these copies.
void PhysicsWorld::Add(ColliderRecord& c) {
    if (c.inWorld) return;
    c.inWorld = true;
    c.attached = nullptr;
    c.placed = false;
    c.key = {};
    c.layer = c.owner->gameObject().layer;
    c.kind = phys::KindOf(*c.owner);
    colliders_.push_back(&c);
    MarkAttachmentsDirty();
}

namespace {

// The object leaves the world before it is freed, since the world holds a plain pointer to it.
void DropObject(btDiscreteDynamicsWorld& world, ColliderRecord& c) {
    if (!c.object) return;
    world.removeRigidBody(c.object.get());
    c.object.reset();
}

}  // namespace

// The collider leaves the list and loses its body before RebuildBody runs, so the new compound is
// made without it. Its shape is released last, when nothing in that body uses it.
void PhysicsWorld::Remove(ColliderRecord& c) {
    if (!c.inWorld) return;
    c.inWorld = false;
    std::erase(colliders_, &c);
    DropObject(*dynamics_, c);
    if (Rigidbody* body = c.attached) {
        c.attached = nullptr;
        // Rebuild now: the compound must not keep pointing at this collider's shape.
        if (c.childIndex >= 0) RebuildBody(*body->record());
    }
    c.childIndex = -1;
    c.shape = {};
    c.key = {};
}

// Must run before SyncBodies, which rebuilds the bodies marked dirty here. The flag is cleared
// before the loop, so a mark made during it would last to the next call.
void PhysicsWorld::SyncColliders() {
    bool recheckAll = attachmentsDirty_;
    attachmentsDirty_ = false;
    for (ColliderRecord* c : colliders_) SyncCollider(*c, recheckAll);
}

// Brings one collider up to date: finds its body, rebuilds its shape if the key changed, then
// places it. A solid collider under a body becomes part of that body's compound and has no Bullet
// object of its own. Triggers and colliders without a body get their own object at their world
// pose.
void PhysicsWorld::SyncCollider(ColliderRecord& record, bool recheckAll) {
    ColliderRecord* c = &record;
    Collider& col = *c->owner;
    Rigidbody* want = c->attached;
    // A collider under no body is searched again only when bodies come or go (recheckAll)
    // or the tree changes; nothing else can give it one.
    bool searchStale = !want && c->searchedRevision != Transform::hierarchyRevision();
    if (recheckAll || searchStale || (want && !StillUnder(col, *want))) {
        want = FindBody(col);
        c->searchedRevision = Transform::hierarchyRevision();
    }
    bool compoundChild = want && !col.isTrigger;
    // A compound child's place is taken relative to its body; the others' in the world.
    WorldPlacement world = compoundChild ? WorldPlacement{{}, {}, col.transform().lossyScale()}
                                         : PlacementInWorld(col.transform());
    Vector3 scale = world.scale;
    // The key sums up what the shape is built from, so an unchanged key and body let the existing
    // shape stay.
    phys::ShapeKey key = phys::KeyOf(col, c->kind, scale);
    bool reattached = want != c->attached;
    bool reshaped = reattached || !(key == c->key);
    // The body's compound still points at the old shape until RebuildBody replaces it. The shape
    // is therefore parked in retiredShapes_, which SyncBodies empties after the rebuilds.
    if (reshaped && c->attached && c->childIndex >= 0) {
        c->attached->record()->shapeDirty = true;
        retiredShapes_.push_back(std::move(c->shape));
    }
    if (reattached) {
        c->attached = want;
        c->childIndex = -1;
        c->placed = false;
    }
    if (reshaped) {
        // The object points at the old shape, so it goes before that shape is overwritten. A new
        // one is made below if the collider still needs it.
        DropObject(*dynamics_, *c);
        c->shape = phys::Build(col, scale, compoundChild);
        c->key = key;
        if (c->shape.shape) c->shape.shape->setUserPointer(&col);
    }
    if (compoundChild) {
        Vector3 pos;
        Quaternion rot;
        PlacementInBody(col.transform(), want->transform(), pos, rot);
        // Exact comparison works because the placement comes from local values: a moving body
        // leaves them unchanged and causes no rebuild.
        if (reshaped || !c->placed || !(pos == c->placedPosition) || !(rot == c->placedRotation)) {
            c->placedPosition = pos;
            c->placedRotation = rot;
            c->placed = true;
            want->record()->shapeDirty = true;
        }
        return;
    }
    if (!c->shape) return;
    Vector3 pos = world.position;
    Quaternion rot = world.rotation;
    if (!c->object) {
        // Mass 0 makes the object immovable in Bullet, and without a motion state its pose is set
        // directly.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, c->shape.shape.get());
        c->object = std::make_unique<btRigidBody>(info);
        c->placed = false;
        bool trigger = col.isTrigger;
        // The layer becomes a single mask bit: layer 3 gives 8.
        c->info = {trigger ? Kind::Trigger : Kind::Static, want, &col, c->shape.concave, 1 << c->layer};
        c->object->setUserPointer(&c->info);
        if (trigger) {
            // Overlaps are reported but push nothing. The kinematic flag and the disabled sleep
            // let a trigger that moves with its body keep being tested.
            c->object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
            c->object->setActivationState(DISABLE_DEACTIVATION);
        }
        c->object->setWorldTransform(phys::ToBt(pos, rot) * c->shape.offset);
        dynamics_->addRigidBody(c->object.get());
    }
    c->info.body = want;
    // An object that has not moved skips the pose and bounding box update. A new one passes
    // through once to record its placement.
    if (!c->placed || !(pos == c->placedPosition) || !(rot == c->placedRotation)) {
        c->placedPosition = pos;
        c->placedRotation = rot;
        c->placed = true;
        c->object->setWorldTransform(phys::ToBt(pos, rot) * c->shape.offset);
        dynamics_->updateSingleAabb(c->object.get());
    }
    // Set on each sync, so a change of friction or bounciness needs no new shape.
    SetSurface(*c->object, col);
}

// Makes the body's compound anew from its placed, solid colliders, then updates centre of mass,
// layer mask, surface and inertia. The object pose is worked out first, because undoing the offset
// needs the old centre of mass that b.com still holds.
void PhysicsWorld::RebuildBody(BodyRecord& b) {
    Rigidbody& rb = *b.owner;
    // Keep the simulated pose: the transform may show an interpolated one.
    btTransform pose = b.written ? b.body->getWorldTransform() * ComOffset(b.com).inverse()
                                 : ObjectPose(rb.transform());
    std::vector<ColliderRecord*> parts;
    for (ColliderRecord* c : colliders_) {
        if (c->attached == &rb && !c->owner->isTrigger && c->shape.shape && c->placed) parts.push_back(c);
        else if (c->attached == &rb) c->childIndex = -1;
    }
    // Ordering by id makes the child order, and the part that supplies the surface, independent of
    // the order in which colliders were added.
    std::sort(parts.begin(), parts.end(),
              [](auto* x, auto* y) { return x->owner->id() < y->owner->id(); });

    // Centre of mass: volume-weighted centre of the parts, unless it was set.
    float totalVolume = 0;
    Vector3 weighted{};
    for (ColliderRecord* c : parts) {
        // A part of volume 1 at x = 0 and one of volume 3 at x = 4 put the centre at 12 / 4 = 3.
        Vector3 centre = c->placedPosition + c->placedRotation * FromBt(c->shape.offset.getOrigin());
        weighted += centre * c->shape.volume;
        totalVolume += c->shape.volume;
    }
    b.com = b.comExplicit ? b.explicitCom : totalVolume > 0 ? weighted / totalVolume : Vector3{};

    auto compound = std::make_unique<btCompoundShape>();
    // Bullet turns a body about its shape's origin, so the children are shifted to bring the
    // centre of mass there. With the centre at x = 3, a part at x = 4 becomes a child at x = 1.
    btTransform toCom = ComOffset(b.com).inverse();
    b.children.clear();
    b.childTransforms.clear();
    int layers = 0;
    for (ColliderRecord* c : parts) {
        btTransform child = toCom * phys::ToBt(c->placedPosition, c->placedRotation) * c->shape.offset;
        // The index, children and childTransforms go together: entry i in both lists describes the
        // same part, and ApplyMass relies on it.
        c->childIndex = static_cast<int>(b.children.size());
        b.children.push_back(c->owner);
        b.childTransforms.push_back(child);
        compound->addChildShape(child, c->shape.shape.get());
        layers |= 1 << c->layer;
    }
    // A lone convex part that sits at the centre of mass, within 1e-6 units and 1e-5 radians, is
    // used without the compound around it. The squared length explains the 1e-12.
    b.direct = parts.size() == 1 && parts.front()->shape.shape->isConvex() &&
               b.childTransforms.front().getOrigin().length2() < 1e-12f &&
               b.childTransforms.front().getRotation().getAngle() < 1e-5f;
    b.info.layerMask = layers;
    // A Bullet body has one surface for its whole shape, so the part with the lowest id decides
    // it.
    if (!parts.empty()) SetSurface(*b.body, *parts.front()->owner);

    // The body is switched to the new shape before b.compound is replaced below, which frees the
    // old one.
    b.body->setCollisionShape(b.direct ? parts.front()->shape.shape.get()
                                       : static_cast<btCollisionShape*>(compound.get()));
    // Cached contact pairs were set up for the old shape, so they are cleared and found again.
    if (b.body->getBroadphaseHandle()) {
        dynamics_->getPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), dispatcher_.get());
    }
    b.compound = std::move(compound);
    // The old object pose with the new centre of mass: the object stays where it is although
    // Bullet's reference point may shift.
    btTransform world = pose * ComOffset(b.com);
    b.body->setWorldTransform(world);
    b.body->setInterpolationWorldTransform(world);
    b.motion->setWorldTransform(world);
    b.shapeDirty = false;
    ApplyMass(b, b.appliedMass > 0 ? b.appliedMass : 1);  // inertia follows the new shape
    dynamics_->updateSingleAabb(b.body.get());
}

// Spreads the mass over the parts by volume and sums their inertia. A kinematic body gets mass 0,
// whatever was asked for, so the caller can pass the real mass.
void PhysicsWorld::ApplyMass(BodyRecord& b, float mass) {
    Rigidbody& rb = *b.owner;
    // Inertia about the centre of mass: each part as a box of its bounds, shifted.
    btVector3 inertia(0, 0, 0);
    float totalVolume = 0;
    for (Collider* c : b.children) totalVolume += c->record()->shape.volume;
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        const phys::BuiltShape& shape = b.children[i]->record()->shape;
        btVector3 lo, hi;
        shape.shape->getAabb(b.childTransforms[i], lo, hi);
        float share = totalVolume > 0 ? shape.volume / totalVolume : 0;
        float m = mass * share;
        btVector3 h = (hi - lo) * 0.5f, d = (hi + lo) * 0.5f;
        // The first term is a box about its own centre, the second moves it to the body's centre
        // of mass. A 2 x 2 x 2 box of mass 3 gives 3 / 3 * (1 + 1) = 2 per axis; set 2 units off
        // along x, it adds 3 * 4 = 12 to y and z.
        inertia += btVector3(m / 3 * (h.y() * h.y() + h.z() * h.z()) + m * (d.y() * d.y() + d.z() * d.z()),
                             m / 3 * (h.x() * h.x() + h.z() * h.z()) + m * (d.x() * d.x() + d.z() * d.z()),
                             m / 3 * (h.x() * h.x() + h.y() * h.y()) + m * (d.x() * d.x() + d.y() * d.y()));
    }
    // With no parts, or parts without volume, the sum is zero, which Bullet would take as a body
    // that cannot turn.
    if (inertia.isZero()) inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    if (rb.isKinematic) {
        b.body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        b.body->setMassProps(mass, inertia);
    }
    b.body->updateInertiaTensor();
}

// Compares each setting with the value last applied and passes on the changes. It runs after
// RebuildBody, as the sweep sizes below are measured on the current shape.
void PhysicsWorld::ApplySettings(BodyRecord& b) {
    Rigidbody& rb = *b.owner;
    btRigidBody& body = *b.body;
    if (rb.isKinematic != b.appliedKinematic) {
        if (!rb.isKinematic) {
            // A kinematic body's last pose waits in its motion state for the next step; made
            // dynamic before that step (moved and let go at once), it starts from that pose.
            btTransform pose;
            b.motion->getWorldTransform(pose);
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            // Equal previous and current poses leave nothing to interpolate from an older place.
            b.previousPosition = b.currentPosition = rb.transform().position();
            b.previousRotation = b.currentRotation = rb.transform().rotation();
        }
        // Re-added, with its new mass set first, so that Bullet files it under its new kind.
        dynamics_->removeRigidBody(&body);
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(rb.isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
        b.appliedKinematic = rb.isKinematic;
        ApplyMass(b, b.appliedMass > 0 ? b.appliedMass : 1);
        // A kinematic body is kept awake; one made dynamic starts awake, even if it was resting.
        body.forceActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        dynamics_->addRigidBody(&body);
        b.gravityDirty = true;
    }
    if (rb.mass != b.appliedMass) {
        // Zero, negative, infinite and NaN masses go to the branch below. It remembers the
        // rejected value so the error is not logged again every time, and tests NaN separately
        // because NaN is not equal to itself. A body with no mass applied yet gets 1.
        if (rb.mass > 0 && std::isfinite(rb.mass)) {
            ApplyMass(b, rb.mass);
            b.appliedMass = rb.mass;
        } else if (!(rb.mass == b.rejectedMass) && !(std::isnan(rb.mass) && std::isnan(b.rejectedMass))) {
            Log::Error("Rigidbody on \"" + rb.gameObject().name + "\": mass " + std::to_string(rb.mass) +
                       " is not a positive number; keeping the previous mass");
            b.rejectedMass = rb.mass;
            if (b.appliedMass < 0) {
                ApplyMass(b, 1);
                b.appliedMass = 1;
            }
        }
    }
    // Drag 1 gives damping 1 - exp(-1), about 0.63, so 0.37 of the speed is left after a second.
    // Negative drag counts as 0.
    if (rb.drag != b.appliedDrag || rb.angularDrag != b.appliedAngularDrag) {
        // Damping per second in Bullet scales velocity by (1 - d) each second.
        auto damping = [](float drag) { return 1 - std::exp(-std::max(drag, 0.0f)); };
        body.setDamping(damping(rb.drag), damping(rb.angularDrag));
        b.appliedDrag = rb.drag;
        b.appliedAngularDrag = rb.angularDrag;
    }
    if (b.gravityDirty || rb.useGravity != b.appliedGravity) {
        body.setGravity(ToBt(rb.useGravity ? gravity_ : Vector3{}));
        b.appliedGravity = rb.useGravity;
        b.gravityDirty = false;
    }
    if (rb.collisionDetectionMode != b.appliedCcd || b.appliedLayerMask != b.info.layerMask) {
        btVector3 lo, hi;
        b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float smallest = b.children.empty() ? 0 : std::min({size.x(), size.y(), size.z()});
        bool sweep = smallest > 0 && (rb.collisionDetectionMode != CollisionDetectionMode::Discrete ||
                                      smallest < kSmallBody);
        // A body 0.4 across is below kSmallBody, so even in discrete mode it is swept once it
        // moves more than 0.2 in a step, with a sphere of radius 0.16. Zero turns the sweep off.
        body.setCcdMotionThreshold(sweep ? smallest * 0.5f : 0);
        body.setCcdSweptSphereRadius(sweep ? smallest * 0.4f : 0);
        b.appliedCcd = rb.collisionDetectionMode;
        b.appliedLayerMask = b.info.layerMask;
    }
}

// The shape comes first because the settings measure it and SyncPose needs the new centre of mass.
// Retired shapes are freed after the loop, when the dirty bodies have let go of them.
void PhysicsWorld::SyncBodies() {
    for (BodyRecord* b : bodies_) {
        if (b->shapeDirty) RebuildBody(*b);
        ApplySettings(*b);
        SyncPose(*b);
    }
    retiredShapes_.clear();
}

void PhysicsWorld::SyncPose(BodyRecord& record) {
    BodyRecord* b = &record;
    Rigidbody& rb = *b->owner;
    Transform& t = rb.transform();
    Vector3 pos = t.position();
    Quaternion rot = t.rotation();
    // A transform that differs from what was last written was moved by other code, so the body is
    // sent there. The match must be exact, which is why WriteBack stores the values as the
    // transform returns them.
    if (!b->written || !(pos == b->writtenPosition) || !(rot == b->writtenRotation)) {
        btTransform world = phys::ToBt(pos, rot) * ComOffset(b->com);
        b->motion->setWorldTransform(world);
        // A kinematic body gets the pose through its motion state alone; Bullet reads it in the
        // next step and works out the velocity from the move.
        if (!rb.isKinematic) {
            b->body->setWorldTransform(world);
            b->body->setInterpolationWorldTransform(world);
            b->previousPosition = b->currentPosition = pos;
            b->previousRotation = b->currentRotation = rot;
        }
        b->body->activate(true);
        b->writtenPosition = pos;
        b->writtenRotation = rot;
        b->written = true;
    }
    btVector3 w = b->body->getAngularVelocity();
    // Caps the spin but keeps its axis: with a limit of 7, a speed of 10 becomes 7. A negative
    // limit counts as 0 and stops the spin.
    float limit = std::max(rb.maxAngularVelocity, 0.0f);
    if (w.length2() > limit * limit) b->body->setAngularVelocity(w.normalized() * limit);
}

// Copies the simulated poses to the transforms after a step and shifts the current pose to
// previous. Kinematic bodies are not moved, as their transforms lead.
void PhysicsWorld::WriteBack() {
    // Parents first: moving a parent moves the transforms of the bodies below it.
    std::vector<std::pair<int, BodyRecord*>> order;
    order.reserve(bodies_.size());
    for (BodyRecord* b : bodies_) {
        int depth = 0;
        // Depth counts the parents, so a root has 0 and is written before what hangs below it.
        for (Transform* t = b->owner->transform().parent(); t; t = t->parent()) ++depth;
        order.emplace_back(depth, b);
    }
    std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) {
        Rigidbody& rb = *b->owner;
        Transform& t = rb.transform();
        if (!rb.isKinematic) {
            btTransform pose = b->body->getWorldTransform() * ComOffset(b->com).inverse();
            Vector3 pos = FromBt(pose.getOrigin());
            Quaternion rot = FromBt(pose.getRotation());
            t.SetPositionAndRotation(pos, rot);
            b->previousPosition = b->currentPosition;
            b->previousRotation = b->currentRotation;
            b->currentPosition = pos;
            b->currentRotation = rot;
        }
        // Read back from the transform instead of using pos and rot: the trip through the parent's
        // frame can round them, and SyncPose would take the difference for a move.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
        b->written = true;
    }
}

}  // namespace crumple
