/*
 * Hands the local placement to the parent, then clears its own so the offset is not applied twice;
 * scale stays.
 */
#include "game/vehicle/set_parent_position.h"

namespace crumple {

void SetParentPosition::Start() {
    Transform* parent = transform().parent();
    if (!parent) return;
    parent->localPosition = transform().localPosition;
    parent->localRotation = transform().localRotation;
    transform().localPosition = {};
    transform().localRotation = Quaternion::identity();
}

}  // namespace crumple
