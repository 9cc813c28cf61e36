#pragma once
// A trial's start point on the map. Once armed (a second of real time after it appears, so a
// car parked on the spot as the trial is prepared does not set it off), the player's car
// driving in shows the trial's preview; driving out hides it again.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class MissionController;

class MissionStartTrigger : public Component {
public:
    static constexpr float ArmDelay = 1;  // seconds of real time

    Ref<MissionController> controller;

    bool armed() const { return armed_; }

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Arm();
    bool armed_ = false;
};

}  // namespace crumple
