#pragma once
// The ground of an open map: a square of checkered tiles and, on a child "GroundCollider", a
// slab under it that cars drive on. Made on waking.
#include "platform/engine.h"

namespace crumple {

class GroundPlane : public Component {
public:
    static void Describe(ComponentClass<GroundPlane>& c);
    float size = 600;  // metres along each side
    Color light{0.35f, 0.4f, 0.35f, 1};
    Color dark{0.3f, 0.34f, 0.3f, 1};
    float tiles = 30;  // checker repeats along each side

    void Awake() override;
};

}  // namespace crumple
