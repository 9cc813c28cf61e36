#pragma once
// Puts the damage components on a car model once its pieces are built: hit points, dents,
// detachable parts and windows, smoke, fire and the explosion; the driver figures' CarManeken
// adds the driver's ejection. The dent's reach follows the size of the car.
#include "game/vehicle/car_body.h"
#include "platform/engine.h"

namespace crumple {

struct CarDamageSize {
    float length = 4.5f;  // metres
    float height = 1.4f;
};

void AddCarDamage(GameObject& car, CarBody& body, CarDamageSize size);

}  // namespace crumple
