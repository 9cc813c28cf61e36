#pragma once
// Shared by ray casts, overlap tests and the vehicles' wheel rays: which objects a query
// may hit, and which collider a hit belongs to.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/ray.h"

namespace crumple::phys {

struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = false;
    const btCollisionObject* ignore = nullptr;  // e.g. the car whose wheels cast
};

// The collider of a Bullet object; for a body, its compound child at childIndex.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);
// Cheap test on the whole object before any shape is touched.
bool MayHit(const btCollisionObject& object, const QueryFilter& filter);
// Test on the collider that was actually hit.
bool Accepts(const Collider& collider, const QueryFilter& filter);

// The nearest accepted hit along the ray. Returns the Bullet object hit through `object`.
bool CastRay(btCollisionWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
             const QueryFilter& filter, RaycastHit& hit, const btCollisionObject** object = nullptr);

}  // namespace crumple::phys
