#pragma once
// The garage's room: a tiled floor, four walls with a darker band along their foot and a
// ceiling, made on waking around the object's position (the floor's centre). The floor and
// the walls are solid; nothing of the room casts a shadow, so the lamps and the sun that
// stands for them light the inside.
#include "platform/engine.h"

namespace crumple {

class GarageShell : public Component {
public:
    static void Describe(ComponentClass<GarageShell>& c);
    Vector3 size{20, 6, 18};  // inside width (x), height, depth (z)
    Color floorLight{0.42f, 0.43f, 0.45f, 1};
    Color floorDark{0.34f, 0.35f, 0.37f, 1};
    float floorTile = 1;      // metres a floor tile
    Color wallColor{0.78f, 0.77f, 0.73f, 1};
    Color bandColor{0.22f, 0.3f, 0.42f, 1};
    float bandHeight = 1.2f;
    Color ceilingColor{0.55f, 0.56f, 0.58f, 1};

    void Awake() override;
};

}  // namespace crumple
