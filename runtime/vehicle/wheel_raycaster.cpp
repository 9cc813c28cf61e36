#include <algorithm>

#include "runtime/physics/convert.h"
#include "runtime/physics/query_filter.h"
#include "runtime/vehicle/vehicle_record.h"

namespace crumple {

namespace {

// Rays start this far above the suspension mount, so that a car pressed flat (its mounts at
// or just under the surface) still finds the ground and lifts itself off it.
constexpr float kLead = 0.5f;

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    phys::QueryFilter filter{layerMask, false, &chassis_};
    btVector3 span = to - from;
    float length = span.length();
    if (length <= 0) return nullptr;
    btVector3 dir = span / length;
    RaycastHit hit;
    const btCollisionObject* object = nullptr;
    if (!phys::CastRay(world_, phys::FromBt(from - dir * kLead), phys::FromBt(dir), length + kLead, filter, hit, &object)) {
        return nullptr;
    }
    result.m_hitPointInWorld = phys::ToBt(hit.point);
    result.m_hitNormalInWorld = phys::ToBt(hit.normal);
    result.m_distFraction = std::max(hit.distance - kLead, 0.0f) / length;
    // Every object of the world is a btRigidBody (scenery too), as the vehicle needs.
    return const_cast<btRigidBody*>(btRigidBody::upcast(object));
}

}  // namespace crumple
