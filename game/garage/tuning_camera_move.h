#pragma once
// The garage camera's flight to a tuning close-up: with its orbiting switched off, the camera
// glides to the anchor's position and rotation and stays there until the garage sends it
// back to orbiting.
#include "platform/engine.h"

namespace crumple {

class ShowroomCamera;

struct TuningCameraMove {
    static constexpr float Seconds = 1;

    // The garage's showroom camera (none outside the garage).
    static ShowroomCamera* GarageCamera();
    // Flies the garage camera to the anchor; nothing without a camera or an anchor.
    static void MoveTo(GameObject* anchor);
    // Stops a flight where it is.
    static void Stop();
};

}  // namespace crumple
