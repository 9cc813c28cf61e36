#pragma once
// The free ride's own behaviour once the scene runs: it gives the player's car its stunt
// counter (when the car container has not), puts the chase camera behind it, and each frame
// drives the engine tone and takes the reset and camera keys. When the car is wrecked it takes the stunt display and the driving controls off the
// screen.
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class FreeRideSetup : public Component {
public:
    Ref<FollowCamera> camera;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void WatchForWreck();
    bool wrecked_ = false;
};

}  // namespace crumple
