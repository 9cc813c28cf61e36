/*
 * Copies local position and rotation once, leaving scale alone; the places match only if both
 * parents share a frame.
 */
#include "game/vehicle/set_fractures_position.h"

namespace crumple {

void SetFracturesPosition::Start() {
    if (!fractures) return;
    fractures->transform().localPosition = transform().localPosition;
    fractures->transform().localRotation = transform().localRotation;
}

}  // namespace crumple
