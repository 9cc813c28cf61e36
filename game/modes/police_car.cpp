#include "game/modes/police_car.h"

#include "game/modes/police_siren.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_stats.h"

namespace crumple {

// The stats and the wreck handling treat police cars apart: they match the player's car and
// pay a reward when wrecked. Both read the flag when they start, after every Awake.
void PoliceCar::Awake() {
    aiDriver = GetComponent<AiDriver>();
    health_ = GetComponent<CarHealth>();
    if (auto* stats = GetComponent<CarStats>()) stats->isPoliceCar = true;
    if (CarHealth* health = health_.get()) health->isPoliceCar = true;
}

void PoliceCar::Start() {
    if (auto* controller = GetComponent<VehicleController>()) controller->StartEngine();
    policeSiren = gameObject().GetComponentInChildren<PoliceSiren>(true);
}

bool PoliceCar::IsPatrolling() const {
    const AiDriver* d = aiDriver.get();
    return d && d->mode == AiDriver::Mode::FollowWaypoints && d->waypointsContainer.get() == patrolWaypoints.get();
}

bool PoliceCar::IsChasing() const {
    const AiDriver* d = aiDriver.get();
    return d && d->mode == AiDriver::Mode::ChaseTarget && d->target();
}

void PoliceCar::Update() {
    if (health_ && health_->IsCarWrecked()) {
        if (PoliceSiren* siren = policeSiren.get()) siren->gameObject().SetActive(false);
        return;
    }
    AiDriver* driver = aiDriver.get();
    if (!driver) return;
    if (driver->target()) {
        Chase();
    } else {
        Patrol();
    }
    if (PoliceSiren* siren = policeSiren.get()) siren->sounding = IsChasing();
}

// Back on the route at the point nearest to the car, which need not be the one it left.
void PoliceCar::Patrol() {
    if (IsPatrolling() || !patrolWaypoints) return;
    AiDriver& driver = *aiDriver;
    driver.FollowWaypoints(patrolWaypoints.get());
    driver.limitSpeed = true;
    driver.maximumSpeed = kPatrolSpeed;
    driver.currentWaypoint = patrolWaypoints->ClosestTo(transform().position());
}

void PoliceCar::Chase() {
    AiDriver& driver = *aiDriver;
    if (driver.mode == AiDriver::Mode::ChaseTarget) return;
    driver.ChaseTarget();
    driver.limitSpeed = false;
}

}  // namespace crumple
