#pragma once
// Moves a kinematic body between two world positions through the physics engine, so what
// stands on it rides along and what is in its way is pushed. Looping, it moves once a
// physics step.
#include "game/modes/ping_pong_mover.h"

namespace crumple {

class Rigidbody;

class MoveRigidbody : public PingPongMover {
public:
    static void Describe(ComponentClass<MoveRigidbody>& c);
    Vector3 StartPosition{};
    Vector3 FinishPosition{};

    void Awake() override;

protected:
    void Apply(float blend) override;
    bool StepsWithPhysics() const override { return Loop; }

private:
    Rigidbody* body_ = nullptr;
};

}  // namespace crumple
