/*
 * Finds the nearest collider along a ray and holds the filter tests that other queries share.
 * CastRay sets up a RayWalker and hands it to Bullet's broadphase, which calls process for each
 * object whose bounds the ray may cross. An object passes MayHit first, then each candidate shape
 * passes Accepts and is tested either in closed form or by Bullet. The walker keeps the best hit
 * so far and shortens its ray to it, so later parts can be dropped sooner. CastRay finally
 * converts that hit to engine types.
 */
#include "runtime/physics/query_filter.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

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

// A null object means nothing has been hit yet; the fraction alone can't tell, since a hit at the
// very end of the ray also has fraction 1.
struct Hit {
    float fraction = 1;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;
    Collider* collider = nullptr;
};

// Ray against a box or sphere in closed form; Bullet's iterative cast loses centimetres
// (or the hit) on large boxes, and wheels stand on those rays.
bool ExactHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
              const btVector3& to, float& fraction, btVector3& normal) {
    btTransform inv = pose.inverse();
    // In the shape's own frame the box is axis-aligned and the sphere sits at the origin. A rigid
    // pose keeps lengths, so a fraction found here holds for the world ray too.
    btVector3 a = inv * from, d = inv * to - a;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        float r = static_cast<const btSphereShape&>(shape).getRadius();
        float qa = d.dot(d), qb = 2 * a.dot(d), qc = a.dot(a) - r * r;
        float disc = qb * qb - 4 * qa * qc;
        if (qa <= 0 || disc < 0 || qc <= 0) return false;  // a ray from inside does not hit
        // The smaller root is the entry point. With radius 1, a = (-5,0,0) and d = (10,0,0): qa =
        // 100, qb = -100, qc = 24, disc = 400, so t = (100 - 20) / 200 = 0.4, which is 4 units
        // along the ray.
        float t = (-qb - std::sqrt(disc)) / (2 * qa);
        if (t < 0 || t > 1) return false;
        fraction = t;
        normal = pose.getBasis() * (a + d * t).normalized();
        return true;
    }
    btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    // Each axis bounds the ray between two planes; the ray is in the box from the latest entry to
    // the earliest exit. With half extent 1, a = -5 and d = 10 on one axis, entry is 0.4 and exit
    // 0.6. Starting leave at 1 rejects boxes beyond the ray's end.
    float enter = -1e30f, leave = 1;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes would divide by almost zero. It either lies outside them
        // and misses, or this axis sets no limit.
        if (std::fabs(d[i]) < 1e-12f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        // Moving up the axis, the ray enters by the negative face; a swap means it moves down and
        // enters by the positive one. This sign becomes the normal.
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            side = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A ray that starts on the surface hits at once; one that starts inside does not.
    if (axis < 0 || enter < -1e-5f) return false;
    btVector3 local(0, 0, 0);
    local[axis] = side;
    // The tolerance above lets slightly negative entries through, so they are brought back to the
    // ray's start.
    fraction = std::max(enter, 0.0f);
    normal = pose.getBasis() * local;
    return true;
}

// Guards ExactHit, which treats any shape that isn't a sphere as a box.
bool Exact(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE || shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

// Bullet's own test, for the other shapes (triangle meshes are exact there).
struct SingleResult : btCollisionWorld::RayResultCallback {
    SingleResult() { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() looks at this pointer, so without it Test would take every hit for a miss.
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorld ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    btVector3 normal{0, 1, 0};
};

struct RayWalker : btBroadphaseRayCallback {
    RayWalker(const btVector3& f, const btVector3& t, const QueryFilter& q) : from(f), to(t), filter(q) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // Bullet's box test multiplies by the inverse direction; a huge value stands in for
            // the inverse of a zero component.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // With a unit direction this is the ray's length, so the limit is in world units, not a
        // fraction.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Returning true lets the walk go on to the next object.
        if (!MayHit(*object, filter)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                btTransform pose = object->getWorldTransform() * compound->getChildTransform(i);
                if (Misses(*compound->getChildShape(i), pose)) continue;
                Test(*object, *compound->getChildShape(i), pose, i);
            }
        } else {
            // There is no child index here; for a body, ColliderOf then falls back to its single
            // collider.
            Test(*object, *shape, object->getWorldTransform(), -1);
        }
        return true;
    }

    // The ray passes by the part's box: a car's parts mostly do, and their shape tests are dear.
    bool Misses(const btCollisionShape& shape, const btTransform& pose) const {
        btVector3 bounds[2];
        shape.getAabb(pose, bounds[0], bounds[1]);
        btScalar along = 0;
        return !btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, along, 0, m_lambda_max);
    }

    void Test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
        Collider* c = ColliderOf(object, child);
        if (!c || !Accepts(*c, filter)) return;
        float fraction = 1;
        btVector3 normal;
        if (Exact(shape)) {
            if (!ExactHit(shape, pose, from, to, fraction, normal)) return;
        } else {
            SingleResult r;
            btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
            btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(&object), &shape, pose, r);
            if (!r.hasHit()) return;
            fraction = r.m_closestHitFraction;
            normal = r.normal;
        }
        // The first hit is taken even at fraction 1; after that a hit must be strictly nearer, so
        // a tie keeps the earlier one.
        if (fraction >= best.fraction && best.object) return;
        best = {fraction, normal, &object, c};
        // A hit at fraction 0.25 of a 40 unit ray cuts the limit to 10, and Misses then skips
        // parts whose boxes start beyond that.
        m_lambda_max = fraction * (to - from).length();
    }

    btVector3 from, to;
    const QueryFilter& filter;
    Hit best;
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
    // Without a valid index, a body of several colliders gives no clear answer, so the result is
    // null and callers drop the hit.
    return children.size() == 1 ? children.front() : nullptr;
}

bool MayHit(const btCollisionObject& object, const QueryFilter& filter) {
    if (&object == filter.ignore) return false;
    auto* info = static_cast<const PhysicsObjectInfo*>(object.getUserPointer());
    if (!info) return false;
    if (info->kind == Kind::Trigger && !filter.hitTriggers) return false;
    // The object's mask joins the layers of its colliders, so passing here doesn't mean that the
    // part touched is on a wanted layer; Accepts settles that.
    return (info->layerMask & filter.layerMask) != 0;
}

bool Accepts(const Collider& collider, const QueryFilter& filter) {
    if (collider.isTrigger && !filter.hitTriggers) return false;
    // A layer number picks one bit: layer 3 is tested against 1 << 3 = 8.
    return (filter.layerMask & (1 << collider.gameObject().layer)) != 0;
}

bool CastRay(btCollisionWorld& world, Vector3 origin, Vector3 direction, float maxDistance,
             const QueryFilter& filter, RaycastHit& hit, const btCollisionObject** object) {
    Vector3 dir = direction.normalized();
    // An infinite distance becomes the longest allowed ray, and a negative one becomes zero and is
    // refused below.
    float length = std::clamp(maxDistance, 0.0f, kMaxRayLength);
    if (dir == Vector3{} || length <= 0) return false;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayWalker walker(from, to, filter);
    world.getBroadphase()->rayTest(from, to, walker);
    // On a miss both hit and object are left as the caller passed them.
    if (!walker.best.object) return false;
    hit.point = FromBt(from.lerp(to, walker.best.fraction));
    hit.normal = FromBt(walker.best.normal.normalized());
    hit.distance = length * walker.best.fraction;
    hit.collider = walker.best.collider;
    // The collider can't be null here, because Test records a hit only after ColliderOf found one.
    hit.rigidbody = walker.best.collider->attachedRigidbody();
    if (object) *object = walker.best.object;
    return true;
}

}  // namespace crumple::phys
