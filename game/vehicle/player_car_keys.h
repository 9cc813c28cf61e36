#pragma once
// What a play scene does each frame for the player's car: the engine tone follows its speed
// and throttle, the reset key (R, gamepad Y) asks for the car reset under the reset button's
// rule (CarContainer::ResetCar) and the camera key (C, gamepad Back) switches the chase
// camera between third and first person.
#include "platform/camera.h"
#include "platform/engine.h"

namespace crumple {

class PlayerCarKeys : public Component {
public:
    static void Describe(ComponentClass<PlayerCarKeys>& c);
    Ref<FollowCamera> camera;

    void Update() override;
    void OnDisable() override;
};

}  // namespace crumple
