#pragma once
// The Bullet side of a car: the raycast vehicle on the car's body, and the ray caster that
// finds the ground under its wheels.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/types.h"

namespace crumple {

class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    // Parts still on a car would hold its wheels up; triggers never do.
    int layerMask = ~Layers::Mask(Layers::kCarParts);

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

struct VehicleRecord {
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRigidBody* chassis = nullptr;
    std::size_t wheelCount = 0;
    int preStep = 0, postStep = 0;
};

}  // namespace crumple
