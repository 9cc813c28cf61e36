#pragma once
// The trigger volume at the ramp's lip: a car driving through it is launched (once per
// attempt; the arena's controller keeps count).
#include "platform/engine.h"

namespace crumple {

class LaunchTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
