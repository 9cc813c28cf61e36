/*
 * Holds the body of the DescribeTiming template, which each mover's Describe must see to
 * instantiate it. Kept apart, it spares users of ping_pong_mover.h the component_class.h include.
 */
#pragma once
// The timing fields every mover's table has.
#include "game/modes/ping_pong_mover.h"
#include "platform/engine/component_class.h"

namespace crumple {

template <typename T>
void PingPongMover::DescribeTiming(ComponentClass<T>& c) {
    c.Field("Duration", &PingPongMover::Duration)
        .Field("Loop", &PingPongMover::Loop)
        .Field("DelayAtFinishPosition", &PingPongMover::DelayAtFinishPosition)
        .Field("isMoving", &PingPongMover::isMoving)
        .Operation("Play", &PingPongMover::Play);
}

}  // namespace crumple
