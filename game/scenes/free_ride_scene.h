#pragma once
// The free-ride maps ("NEWFREEMODE", "FREEMODE_INDUSTRIAL", "City", "CRASHARENA1"): ground,
// ramps and walls, the player's car from the car container with its stunt counter, the chase
// camera, the on-screen controls and the play screen (top bar, stunt display, pause, exit
// confirmation and game over).
#include <string>

#include "platform/engine.h"

namespace crumple {

bool IsFreeRideMap(const std::string& name);
void BuildFreeRideScene(const std::string& name, ScenePlan& plan);

}  // namespace crumple
