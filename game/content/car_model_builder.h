#pragma once
// Builds the object tree of one car model from its catalogue entry: body and collision
// meshes, detachable parts, windows, lamps, wheels with rim placements, the garage's tuning
// rig (engine bay, hood hinge, exhausts, close-up anchors), levels of detail, driver figures,
// and the car's components (rigid body, car controller with the model's handling, CarBody,
// CarStats, rims, camera settings, driver figures, TuningCamConfig).
#include <functional>
#include <string>

#include "game/content/car_catalog.h"
#include "platform/engine.h"

namespace crumple {

class BodyShape;
class CarBody;

struct CarModelOptions {
    bool netplay = false;  // the online template: object named "<name> Netplay"
    std::string tag = "Player";  // "AI" for cars that someone else drives
    // Extra pieces and components of a kind of car (a police car's livery and siren), added
    // once the car is built and before it wakes.
    std::function<void(GameObject& car, const BodyShape& shape, CarBody& body)> dress;
};

GameObject* BuildCarModel(const CarEntry& car, CarModelOptions options = {});

}  // namespace crumple
