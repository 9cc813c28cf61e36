#pragma once
#include "platform/engine.h"

namespace crumple {

// The garage hub. For now: its controller and a title; windows and the car display follow.
void BuildGarageScene(ScenePlan& plan);

}  // namespace crumple
