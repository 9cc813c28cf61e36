#pragma once
// What the garage's tuning close-ups need of a car model: an engine bay under the hood, the
// hood hung on a hinge object it can open about, exhaust pipes that spit flames, the camera
// anchors of the close-ups and the car's TuningCamConfig that ties them together.
#include "game/content/body_shape.h"
#include "game/vehicle/car_body.h"

namespace crumple {

void BuildTuningRig(const BodyShape& shape, GameObject& car, CarBody& body);

}  // namespace crumple
