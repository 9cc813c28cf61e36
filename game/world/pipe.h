#pragma once
// An industrial pipe along a polyline of `points` (in the object's frame, at the pipe's axis),
// `radius` thick, with a flange at every joint and end, closed ends, and supports standing
// from the ground under it every `supportSpacing` metres where it runs above the ground.
// Built on waking: "Pipe" and "Supports", each a concave mesh collider of the shape it shows.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Pipe : public Component {
public:
    static void Describe(ComponentClass<Pipe>& c);

    std::vector<Vector3> points{{0, 1, 0}, {0, 1, 10}};
    float radius = 0.4f;
    float supportSpacing = 6;  // 0: no supports
    int sides = 14;
    std::string material = "rusty_metal";
    std::string supportMaterial = "concrete";

    // Where supports stand, under the pipe's axis (in the object's frame).
    std::vector<Vector3> SupportPoints() const;

    void Prepare() override;
};

}  // namespace crumple
