#pragma once
// A half-pipe: a channel `length` long along z, centred on the object's origin, with a flat
// bottom `width` across and on each side a quarter-circle transition of `radius` rising to a
// deck `deck` wide at the height of the radius, a steel coping along each lip. Built on
// waking: "Pipe" (a concave mesh collider of its shape) and "Coping".
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class HalfPipe : public Component {
public:
    static void Describe(ComponentClass<HalfPipe>& c);

    float length = 20;
    float radius = 4;
    float width = 6;  // the flat bottom
    float deck = 2.5f;
    std::string material = "concrete";
    std::string copingMaterial = "metal";

    // The top of the cross-section as (x, y) points from the left deck's outer edge to the right's.
    std::vector<Vector2> CrossSection() const;

    void Prepare() override;
};

}  // namespace crumple
