#pragma once
// The detachable body parts of a car model (bumpers, hood, trunk lid or hatch or tailgate,
// two or four doors) with their hinges, the window panes and the lamps. Each part is a child
// object of the car on the car-parts layer, at its own centre, with its collider switched off
// until it swings loose.
#include "game/content/body_shape.h"
#include "game/content/car_materials.h"
#include "game/vehicle/car_body.h"

namespace crumple {

void BuildBodyParts(const BodyShape& shape, GameObject& car, const CarMaterials& looks, CarBody& body);

}  // namespace crumple
