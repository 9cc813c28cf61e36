#pragma once
// Turns a kinematic, weightless body between two sets of Euler angles, each angle blended on
// its own (so 0 to 270 turns three quarters, not a quarter back).
#include "game/modes/ping_pong_mover.h"

namespace crumple {

class Rigidbody;

class TweenRotation : public PingPongMover {
public:
    static void Describe(ComponentClass<TweenRotation>& c);
    Vector3 StartRotation{};   // Euler degrees
    Vector3 FinishRotation{};  // Euler degrees

    void Awake() override;

protected:
    void Apply(float blend) override;

private:
    Rigidbody* body_ = nullptr;
};

}  // namespace crumple
