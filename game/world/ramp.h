#pragma once
// A ramp to drive up and fly off. It stands on the ground with its foot at the object's
// origin and rises along +z, `width` across: a straight wedge, a kicker that curves up
// steeper towards its lip, or a table-top (up, a flat top, and a landing back down). Side
// walls keep a car on it. Built on waking: the deck and the walls, each a mesh in its surface
// and a concave mesh collider of the same shape.
#include <string>

#include "platform/engine.h"

namespace crumple {

class Ramp : public Component {
public:
    enum class Profile { Wedge, Kicker, TableTop };
    static void Describe(ComponentClass<Ramp>& c);

    float width = 6;
    float length = 12;  // of the climb, along the ground
    float height = 2.5f;
    Profile profile = Profile::Wedge;
    float tableLength = 10;    // table-top: the flat top
    float landingLength = 14;  // table-top: the way down
    bool sideWalls = false;
    float wallHeight = 0.8f;
    std::string material = "concrete";
    std::string wallMaterial = "metal";

    // The deck's top as (z, y) points from the foot to the far end.
    std::vector<Vector2> TopLine() const;

    void Prepare() override;
};

}  // namespace crumple
