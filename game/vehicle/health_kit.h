#pragma once
// A health kit on the map: the player's car driving through it heals and is fully repaired.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class HealthKit : public Component {
public:
    static void Describe(ComponentClass<HealthKit>& c);
    float HealthRepair = 50;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool used_ = false;
};

}  // namespace crumple
