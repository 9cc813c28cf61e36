#pragma once
// The crash arena's bowl: a ring of banked walls round the object's origin. Each wall rises
// from the arena's floor at `innerRadius` (flat there) to `height` at `outerRadius` (steep
// there), then a flat rim `rim` wide and a sheer outer face down to the ground. `gaps` (angles
// in degrees, 0 towards +z, 90 towards +x) leave openings `gapWidth` wide at the floor for the
// ramps into the middle. Built on waking: "Walls" (a concave mesh collider of its shape) and
// "Rim", its painted edge.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Bowl : public Component {
public:
    static void Describe(ComponentClass<Bowl>& c);

    float innerRadius = 30;
    float outerRadius = 40;
    float height = 6;
    float rim = 1.5f;
    int segments = 64;  // round the whole ring
    std::vector<float> gaps;
    float gapWidth = 10;
    std::string material = "concrete";
    std::string rimMaterial = "kerb";

    // Height of the bank at distance r from the middle (0 inside, `height` from outerRadius on).
    float BankHeightAt(float r) const;
    // Whether the wall stands at this angle (degrees), or a gap is there.
    bool WallAt(float degrees) const;

    void Prepare() override;

private:
    float GapHalfAngle() const;  // radians
};

}  // namespace crumple
