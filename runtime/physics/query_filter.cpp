#include "runtime/physics/query_filter.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/records.h"

namespace crumple::phys {
namespace {

using Kind = PhysicsObjectInfo::Kind;

// Far enough for any map, near enough for Bullet's float arithmetic.
constexpr float kMaxRayLength = 1e5f;

struct ClosestAccepted : btCollisionWorld::RayResultCallback {
    ClosestAccepted(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayHit(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOf(*r.m_collisionObject, child);
        if (!c || !Accepts(*c, filter) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorld ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    Collider* collider = nullptr;
    btVector3 normal{0, 1, 0};
};

}  // namespace

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    auto* info = static_cast<const PhysicsObjectInfo*>(object.getUserPointer());
    if (!info) return nullptr;
    if (info->kind != Kind::Body) return info->collider;
    const auto& children = info->body->record()->children;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size()) {
        return children[static_cast<std::size_t>(childIndex)];
    }
    return children.size() == 1 ? children.front() : nullptr;
}

bool MayHit(const btCollisionObject& object, const QueryFilter& filter) {
    if (&object == filter.ignore) return false;
    auto* info = static_cast<const PhysicsObjectInfo*>(object.getUserPointer());
    if (!info) return false;
    if (info->kind == Kind::Trigger && !filter.hitTriggers) return false;
    return (info->layerMask & filter.layerMask) != 0;
}

bool Accepts(const Collider& collider, const QueryFilter& filter) {
    if (collider.isTrigger && !filter.hitTriggers) return false;
    return (filter.layerMask & (1 << collider.gameObject().layer)) != 0;
}

bool CastRay(btCollisionWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
             const QueryFilter& filter, RaycastHit& hit, const btCollisionObject** object) {
    Vector3 dir = direction.normalized();
    float length = std::clamp(maxDistance, 0.0f, kMaxRayLength);
    if (dir == Vector3{} || length <= 0) return false;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestAccepted result(filter);
    world.rayTest(from, to, result);
    if (!result.collider) return false;
    hit.point = FromBt(from.lerp(to, result.m_closestHitFraction));
    hit.normal = FromBt(result.normal.normalized());
    hit.distance = length * result.m_closestHitFraction;
    hit.collider = result.collider;
    hit.rigidbody = result.collider->attachedRigidbody();
    if (object) *object = result.m_collisionObject;
    return true;
}

}  // namespace crumple::phys
