#pragma once
// The on-screen driving controls: steer left and right at the lower left, brake, throttle,
// nitro and handbrake at the lower right. Each is a hold button, so a finger or the mouse
// works them; their state goes to DriveInput every frame.
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace crumple {

class TouchDriveControls : public Component {
public:
    static void Describe(ComponentClass<TouchDriveControls>& c);  // the fields scene files set
    Ref<Button> left, right, brake, throttle, nitro, handbrake;

    // Builds the controls as children of a canvas object.
    static TouchDriveControls* Build(GameObject& canvas);
    void Update() override;
    void OnDisable() override;
};

}  // namespace crumple
