#pragma once
// The car's instruments and buttons on a play screen: the car panel (hit points with a
// trailing damage fill, nitro gauge, a top-down diagram whose sides redden with damage, the
// repair icon and the speedometer) at the upper left, reset and repair above the steering
// buttons, camera and slow motion above the handbrake and nitro buttons. The nitro gauge of
// the on-screen nitro button fills inside that button.
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"

namespace crumple {

struct CarHudObjects {
    GameObject* panel = nullptr;  // CarPanel, with the speedometer in it
    GameObject* resetButton = nullptr;
    GameObject* repairButton = nullptr;
    GameObject* cameraButton = nullptr;
    GameObject* slowMoButton = nullptr;

    // The objects this builder put on the canvas, for the screen's lists of things to hide.
    std::vector<GameObject*> All() const { return {panel, resetButton, repairButton, cameraButton, slowMoButton}; }
};

// Builds under the canvas; the nitro gauge goes into the controls' nitro button.
CarHudObjects BuildCarHud(GameObject& canvas, TouchDriveControls& controls);

}  // namespace crumple
