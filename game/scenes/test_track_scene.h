#pragma once
#include "platform/engine.h"

namespace crumple {

// The drivable test track, reached from the garage's "Test drive" button: flat ground, a
// ramp, walls, loose crates, the player's car, the chase camera, the on-screen controls, the
// car panel and buttons, and a speed readout.
void BuildTestTrackScene(ScenePlan& plan);

}  // namespace crumple
