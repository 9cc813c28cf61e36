#pragma once
// Two detail levels for a generated piece: its full parts while it stands tall enough on
// screen, a plain stand-in (a box, fewer seats) below that height. The switch is the cars'
// LODGroup (game/vehicle); static batching reads the same levels.
#include <vector>

#include "platform/engine.h"

namespace crumple::world {

struct DetailLevels {
    std::vector<GameObject*> near;  // objects whose renderers show close up
    std::vector<GameObject*> far;   // and those that stand in for them further away
    float farBelowHeight = 0.05f;   // share of the screen's height

    // Puts an LODGroup on `root` with the two levels (the far one never culled).
    void Attach(GameObject& root) const;
};

}  // namespace crumple::world
