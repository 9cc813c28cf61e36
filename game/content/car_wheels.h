#pragma once
// The four wheels of a car model: suspension mounts with the vehicle package's wheels, tyre
// models, and on each tyre the placement where rims are attached (sized to the rim, turned
// to face out of the car).
#include "game/content/body_shape.h"
#include "game/content/car_materials.h"
#include "game/vehicle/car_body.h"
#include "game/vehicle/car_rims.h"

namespace crumple {

// How far above the wheel centre the suspension is mounted.
constexpr float kWheelMountHeight = 0.12f;

void BuildWheels(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body, CarRims& rims);

}  // namespace crumple
