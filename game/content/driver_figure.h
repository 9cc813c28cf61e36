#pragma once
// The driver: a figure seated behind the wheel, and a ragdoll of the same figure (hips,
// torso and legs on hinges) kept hidden until it is thrown out of the car.
#include "game/content/body_shape.h"
#include "game/content/car_materials.h"
#include "game/vehicle/car_body.h"

namespace crumple {

void BuildDriverFigures(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body);

}  // namespace crumple
