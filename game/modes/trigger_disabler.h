#pragma once
// A dead zone: whatever enters is switched off (its body's object, or the collider's).
#include "platform/engine.h"

namespace crumple {

class TriggerDisabler : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
