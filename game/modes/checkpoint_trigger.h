#pragma once
// The trigger volume of a trial's next checkpoint (or its finish), spawned from a template
// under the checkpoint's marker. The player's car passing through counts once; then the
// spawned template goes.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class MissionController;

class CheckPointTrigger : public Component {
public:
    Ref<MissionController> controller;
    bool isTriggered = false;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
