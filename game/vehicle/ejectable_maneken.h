#pragma once
// The driver figure thrown out through the windscreen when the car hits a wall: the seated
// figure hides and a ragdoll flies on along the car's heading.
#include "platform/engine.h"
#include "platform/physics.h"

namespace crumple {

class EjectableManeken : public Component {
public:
    static constexpr float kLift = 0.7f;
    static constexpr float kLowLift = 0.2f, kLowFactor = 0.5f;

    float force_mult = 0.5f;
    Ref<GameObject> driver;
    Ref<GameObject> ejectedDriver;

    void EjectDriver();
    void EjectDriverWOFallDetection();
    bool ejected() const { return ejected_; }

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Eject(float lift, float factor);
    void IgnoreOwnCar();
    bool ejected_ = false;
};

}  // namespace crumple
