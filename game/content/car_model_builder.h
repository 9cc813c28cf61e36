#pragma once
// Builds the object tree of one car model from its catalogue entry: body and collision
// meshes, detachable parts, windows, lamps, wheels with rim placements, the garage's tuning
// rig (engine bay, hood hinge, exhausts, close-up anchors), levels of detail, driver figures,
// and the car's components (rigid body, car controller with the model's handling, CarBody,
// CarStats, rims, camera settings, driver figures, TuningCamConfig).
#include "game/content/car_catalog.h"
#include "platform/engine.h"

namespace crumple {

struct CarModelOptions {
    bool netplay = false;  // the online template: object named "<name> Netplay"
};

GameObject* BuildCarModel(const CarEntry& car, CarModelOptions options = {});

}  // namespace crumple
