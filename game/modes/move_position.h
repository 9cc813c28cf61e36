#pragma once
// Swings its object between its first position + PosDelta and − PosDelta.
#include "game/modes/ping_pong_mover.h"

namespace crumple {

class MovePosition : public PingPongMover {
public:
    static void Describe(ComponentClass<MovePosition>& c);
    Vector3 PosDelta{};

    void Start() override;

protected:
    void Apply(float blend) override;

private:
    Vector3 centre_{};
};

}  // namespace crumple
