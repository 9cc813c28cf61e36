#pragma once
// Moves its object between two world positions.
#include "game/modes/ping_pong_mover.h"

namespace crumple {

class TweenPosition : public PingPongMover {
public:
    static void Describe(ComponentClass<TweenPosition>& c);
    Vector3 StartPosition{};
    Vector3 FinishPosition{};

protected:
    void Apply(float blend) override;
};

}  // namespace crumple
