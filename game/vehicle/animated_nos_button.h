#pragma once
// The nitro button: its animator's "pressing" state follows the finger, its fill shows the
// nitro above the reserve.
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

class AnimatedNosButton : public Component {
public:
    static void Describe(ComponentClass<AnimatedNosButton>& c);
    Ref<Image> NoSFILLImage;
    Ref<Animator> animator;
    Ref<VehicleController> controllerV3;

    void SetPressing(bool pressing);
    bool pressing() const { return pressing_; }

    void Start() override;
    void LateUpdate() override;

private:
    bool pressing_ = false;
};

}  // namespace crumple
