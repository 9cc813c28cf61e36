#pragma once
// A building on a footprint of `width` (x) by `depth` (z), `floors` storeys of `floorHeight`,
// standing on the ground round the object's origin. Its facade is brick, concrete (with a band
// at each floor) or glass (a curtain wall with mullions); the brick and concrete ones carry a
// grid of framed windows, and every one has an entrance at +z and a roof with a raised edge
// and plant boxes. Built on waking, with one box collider and a far detail level, a plain box,
// below `farDetailHeight` of the screen's height.
#include <string>

#include "platform/engine.h"

namespace crumple {

class Building : public Component {
public:
    static void Describe(ComponentClass<Building>& c);

    float width = 16;
    float depth = 12;
    int floors = 4;
    float floorHeight = 3.2f;
    std::string facade = "brick";  // "brick", "concrete" or "glass"
    Color facadeColor = Color::white();  // tints the facade's surface
    float windowSpacing = 3;   // centre to centre along a facade
    float windowWidth = 1.4f;
    float windowHeight = 1.6f;
    bool windowFrames = true;
    float roofEdge = 0.8f;     // height of the parapet round the roof; 0: none
    int roofUnits = 2;         // plant boxes on the roof
    float farDetailHeight = 0.06f;

    float height() const { return static_cast<float>(floors) * floorHeight; }
    // Windows along a facade of the given length: as many as fit at the spacing.
    int WindowsAlong(float facadeLength) const;

    void Prepare() override;

private:
    void BuildWalls();
};

}  // namespace crumple
