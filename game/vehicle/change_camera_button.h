#pragma once
// Switches the chase camera between its first- and third-person views.
#include "platform/camera.h"
#include "platform/engine.h"

namespace crumple {

class ChangeCameraButton : public Component {
public:
    static void Describe(ComponentClass<ChangeCameraButton>& c);
    Ref<FollowCamera> _cameraController;

    void ChangeCameraMode();

    void Start() override;
};

}  // namespace crumple
