#include "game/vehicle/ejectable_maneken.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace crumple {

void EjectableManeken::Start() {
    if (ejectedDriver) ejectedDriver->SetActive(false);
}

void EjectableManeken::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("wall")) return;
    Log::Info("EJECT COLLISION");
    EjectDriver();
}

void EjectableManeken::EjectDriver() { Eject(kLift, force_mult); }

void EjectableManeken::EjectDriverWOFallDetection() { Eject(kLowLift, kLowFactor); }

// Once per life of the figure: a second wall hit finds the seat empty.
void EjectableManeken::Eject(float lift, float factor) {
    if (ejected_ || !ejectedDriver) return;
    ejected_ = true;
    if (driver) driver->SetActive(false);
    float speed = 0;
    // The speed before the hit: after the solver's step the car has already stopped.
    if (auto* c = GetComponent<VehicleController>()) speed = std::max(c->speed(), static_cast<float>(c->speedOnEnterCollision()));
    Vector3 launch = (transform().forward().normalized() + Vector3{0, lift, 0}) * (speed * factor);
    ejectedDriver->transform().SetParent(nullptr, true);
    IgnoreOwnCar();
    ejectedDriver->SetActive(true);
    Rigidbody* hips = ejectedDriver->GetComponentInChildren<Rigidbody>();
    for (Rigidbody* piece : ejectedDriver->GetComponentsInChildren<Rigidbody>()) {
        piece->setVelocity(piece == hips ? launch : launch * 0.9f);
    }
}

// The figure starts in the seat, inside the car's hull: touching it would shove and dent the
// car, and count as crashes, on the way out.
void EjectableManeken::IgnoreOwnCar() {
    std::vector<Collider*> car = gameObject().GetComponentsInChildren<Collider>(true);
    for (Collider* piece : ejectedDriver->GetComponentsInChildren<Collider>(true)) {
        for (Collider* own : car) Physics::IgnoreCollision(*piece, *own);
    }
}

}  // namespace crumple
