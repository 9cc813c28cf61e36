#pragma once
// A moving platform's deck: whatever enters rides as a child of the platform until it leaves.
// On a platform with a body the entering body's object is carried, else the collider's own.
#include "platform/engine.h"

namespace crumple {

class TriggerParent : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    GameObject& Carried(const Collider& other) const;
};

}  // namespace crumple
