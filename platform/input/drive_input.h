#pragma once
// The driver's controls, merged from the keyboard, the gamepads, the on-screen touch
// controls and a running script: pedals and steering take the strongest source (steering
// sums, then is clamped), the switches are on when any source has them on.
#include "platform/math.h"

namespace crumple {

struct DriveControls {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1, also reverse once stopped (the vehicle decides)
    float steer = 0;     // -1 left .. 1 right
    bool nitro = false;
    bool handbrake = false;
    bool operator==(const DriveControls&) const = default;
};

class DriveInput {
public:
    static DriveControls Current();
    // Pressed this frame: put the car back on its wheels; switch the camera view.
    static bool ResetPressed();
    static bool CameraPressed();

    // The on-screen controls write theirs every frame.
    static void SetTouch(const DriveControls& controls);
    // A script holds controls until it clears them.
    static void SetScripted(const DriveControls& controls);
    static void ClearScripted();
};

}  // namespace crumple
