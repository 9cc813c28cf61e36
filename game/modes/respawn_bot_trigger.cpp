#include "game/modes/respawn_bot_trigger.h"

#include "game/vehicle/car_container.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace crumple {

void RespawnBotTrigger::OnTriggerEnter(Collider& other) {
    // A car's own sensors (trigger colliders) entering the volume are not the car falling out.
    if (other.isTrigger || !CarContainer::Instance) return;
    auto* car = other.gameObject().GetComponentInParent<VehicleController>();
    if (!car) return;
    CarContainer::Instance->SpawnCarAtSpawnPoint(car->gameObject());
    // The fall's speed stays behind.
    if (auto* body = car->GetComponent<Rigidbody>()) {
        body->setVelocity(Vector3{});
        body->setAngularVelocity(Vector3{});
    }
}

}  // namespace crumple
