/*
 * Sets the object's position to the straight-line blend of StartPosition and FinishPosition; blend
 * 0.25 from x 0 to x 8 gives x 2.
 */
#include "game/modes/tween_position.h"

#include "game/modes/ping_pong_timing.h"

namespace crumple {

void TweenPosition::Apply(float blend) {
    transform().setPosition(Vector3::Lerp(StartPosition, FinishPosition, blend));
}

void TweenPosition::Describe(ComponentClass<TweenPosition>& c) {
    c.Field("StartPosition", &TweenPosition::StartPosition).Field("FinishPosition", &TweenPosition::FinishPosition);
    DescribeTiming(c);
}

}  // namespace crumple
