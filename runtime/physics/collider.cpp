/*
 * Ties a collider's record to the physics world: enabling adds it, disabling or destroying takes
 * it out, and bounds are read from whichever Bullet object currently carries the shape.
 */
#include "platform/physics/collider.h"

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"

namespace crumple {
namespace {

// Ids start at 1 and rise with creation; the contact tracker orders the two sides of a pair by
// them.
std::uint64_t gLastColliderId = 0;

}  // namespace

Collider::Collider() : record_(std::make_unique<ColliderRecord>()), id_(++gLastColliderId) {
    record_->owner = this;
}

Collider::~Collider() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) {
        w->Remove(*record_);
        // Ignored pairs are dropped only here, so they survive disabling and enabling again.
        w->layers().ForgetCollider(id_);
    }
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*record_); }

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(*record_);
}

Rigidbody* Collider::attachedRigidbody() const { return record_->attached; }

Bounds Collider::bounds() const {
    const ColliderRecord& r = *record_;
    if (!r.shape.shape) return {};
    btVector3 lo, hi;
    if (r.object) {
        r.object->getCollisionShape()->getAabb(r.object->getWorldTransform(), lo, hi);
    } else if (r.attached && r.childIndex >= 0) {
        const BodyRecord& body = *r.attached->record();
        auto index = static_cast<std::size_t>(r.childIndex);
        // The shape is part of a body, so its local pose is carried through the body's.
        btTransform world = body.body->getWorldTransform() * body.childTransforms[index];
        r.shape.shape->getAabb(world, lo, hi);
    } else {
        return {};
    }
    return Bounds::FromMinMax(phys::FromBt(lo), phys::FromBt(hi));
}

}  // namespace crumple
