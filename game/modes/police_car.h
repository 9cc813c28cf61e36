#pragma once
// A police car: patrols its route at a limited speed until its driver notices the player's car,
// then chases it flat out; once the player is out of range it drives back to the nearest point
// of its route. Its siren sounds during a chase and goes off for good when the car is wrecked.
#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class CarHealth;
class PoliceSiren;

class PoliceCar : public Component {
public:
    static constexpr float kPatrolSpeed = 60;  // km/h

    Ref<AiDriver> aiDriver;
    Ref<WaypointsContainer> patrolWaypoints;
    Ref<PoliceSiren> policeSiren;

    bool IsPatrolling() const;
    bool IsChasing() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Patrol();
    void Chase();
    Ref<CarHealth> health_;
};

}  // namespace crumple
