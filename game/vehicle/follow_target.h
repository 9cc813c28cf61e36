#pragma once
// Keeps its object over a target (a map camera, a marker): the target's position plus an
// offset, after everything else has moved.
#include "platform/engine.h"

namespace crumple {

class FollowTarget : public Component {
public:
    static void Describe(ComponentClass<FollowTarget>& c);
    Ref<GameObject> target;
    Vector3 offset{0, 50, 0};
    bool followRotation = false;  // also turn with the target about the vertical

    void LateUpdate() override;
};

}  // namespace crumple
