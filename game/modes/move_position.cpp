/*
 * Swings an object about the place where it stood at Start, with the timing left to PingPongMover.
 */
#include "game/modes/move_position.h"

#include "game/modes/ping_pong_timing.h"

namespace crumple {

void MovePosition::Start() {
    // Must precede the base Start, whose first blend may already call Apply.
    centre_ = transform().position();
    PingPongMover::Start();
}

void MovePosition::Apply(float blend) {
    // With the centre at 10 and PosDelta 2 on an axis, blend 0 gives 12, 0.5 gives 10 and 1 gives
    // 8.
    transform().setPosition(Vector3::Lerp(centre_ + PosDelta, centre_ - PosDelta, blend));
}

void MovePosition::Describe(ComponentClass<MovePosition>& c) {
    c.Field("PosDelta", &MovePosition::PosDelta);
    DescribeTiming(c);
}

}  // namespace crumple
