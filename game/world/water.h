#pragma once
// Open water: flat rectangles at a level (a harbour basin, a river, a pond), drawn in the
// "water" surface and gathered in chunks ("Water i,j"). It is not solid: a car that drives in
// sinks to whatever lies under it, so dig the terrain out below the level (a dip, a ditch)
// and put a respawn trigger in the basin if the map should hand the car back.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Water : public Component {
public:
    static void Describe(ComponentClass<Water>& c);

    struct Area {
        float x1, z1, x2, z2;
    };
    std::vector<Area> areas;
    float level = -1;  // the surface's height, metres
    std::string material = "water";
    float chunkSize = 400;

    void Prepare() override;
};

}  // namespace crumple
