/*
 * Static physics calls answered by the one PhysicsWorld: gravity, collision ignore rules, ray
 * casts and sphere overlaps. Layer numbers are checked before they reach the layer table. A ray
 * cast packs its mask and trigger choice into a QueryFilter and leaves the search to CastRay.
 * OverlapSphere instead runs a Bullet contact test with a temporary probe, and OverlapCollector
 * turns the contact points into a list of colliders.
 */
#include "platform/physics/queries.h"

#include <algorithm>
#include <set>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/query_filter.h"
#include "runtime/physics/world.h"

namespace crumple {

using phys::FromBt;
using phys::ToBt;

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::setGravity(Vector3 g) { PhysicsWorld::Get().setGravity(g); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    phys::CheckLayer(layer1, "Physics::IgnoreLayerCollision");
    phys::CheckLayer(layer2, "Physics::IgnoreLayerCollision");
    PhysicsWorld::Get().layers().Ignore(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    phys::CheckLayer(layer1, "Physics::GetIgnoreLayerCollision");
    phys::CheckLayer(layer2, "Physics::GetIgnoreLayerCollision");
    return PhysicsWorld::Get().layers().Ignored(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::Get().IgnorePair(a, b, ignore);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool hitTriggers) {
    phys::QueryFilter filter{layerMask, hitTriggers, nullptr};
    return phys::CastRay(PhysicsWorld::Get().dynamics(), origin, direction, maxDistance, filter, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, hitTriggers);
}

namespace {

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const phys::QueryFilter& f, const btCollisionObject& p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Whole objects are turned away here, before Bullet computes contacts for them.
        return phys::MayHit(*static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports pairs that are near but still apart; a positive distance is such a
        // gap, not an overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may put the probe on either side of the pair, so the other object and its child
        // index must be taken from the same, opposite side.
        bool firstIsProbe = w0->getCollisionObject() == &probe;
        const btCollisionObject& other = *(firstIsProbe ? w1 : w0)->getCollisionObject();
        // For a body the index is that of the compound child that was touched.
        Collider* c = phys::ColliderOf(other, firstIsProbe ? index1 : index0);
        // One collider can yield several contact points; the set keeps it once.
        if (c && phys::Accepts(*c, filter)) found.insert(c);
        return 0;
    }
    const phys::QueryFilter& filter;
    const btCollisionObject& probe;
    std::set<Collider*> found;
};

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, bool hitTriggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // A zero or negative radius becomes a tiny sphere, so the call then acts as a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    phys::QueryFilter filter{layerMask, hitTriggers, nullptr};
    OverlapCollector collector(filter, probe);
    world.dynamics().contactTest(&probe, collector);
    std::vector<Collider*> out(collector.found.begin(), collector.found.end());
    // The set is ordered by address, which can differ between runs; sorting by id gives callers a
    // repeatable order.
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->id() < b->id(); });
    return out;
}

}  // namespace crumple
