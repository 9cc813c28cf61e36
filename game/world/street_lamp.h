#pragma once
// Street lamps: a pole with an arm and a glowing head, at given points or every `spacing`
// metres along polylines (the arm reaching to one side of the line's direction), built
// together into chunked meshes ("Lamps i,j"). The poles are solid. With `lights` each head
// also holds a warm point light (the renderer lights with the eight nearest to the camera).
#include <string>
#include <vector>

#include "game/world/shape_fields.h"
#include "platform/engine.h"

namespace crumple {

class StreetLamp : public Component {
public:
    static void Describe(ComponentClass<StreetLamp>& c);
    enum class Side { Left, Right };

    struct Spot {
        float x, z;
        float armYaw;  // degrees from north (+z) towards east (+x)
    };
    std::vector<Spot> points;
    std::vector<std::vector<LinePoint>> lines;
    float spacing = 30;
    Side armSide = Side::Left;
    float height = 7;
    float armLength = 1.6f;
    bool lights = false;
    bool solid = true;
    float chunkSize = 400;

    void Prepare() override;

    int lampCount() const { return lamps_; }

private:
    int lamps_ = 0;
};

}  // namespace crumple
