#pragma once
// A box of the scenery (a ramp, a wall, a crate): on waking it gives its object the box's mesh
// and the material of its colour (one for all blocks of that colour) and, when solid, a box
// collider, and a body when it has a mass.
#include "platform/engine.h"

namespace crumple {

class Block : public Component {
public:
    static void Describe(ComponentClass<Block>& c);
    Vector3 size{1, 1, 1};
    Color color{0.6f, 0.6f, 0.65f, 1};
    float mass = 0;     // 0: fixed in place
    bool solid = true;  // false: only seen (the look of a pickup whose trigger is elsewhere)

    void Prepare() override;
};

}  // namespace crumple
