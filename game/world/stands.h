#pragma once
// Stands for the crowd: `tiers` steps of seats, `length` along x, centred on the object's
// origin, rising towards +z from a front wall `baseHeight` high, so the seats look towards -z.
// A seat with its back every `seatSpacing` along each tier, in `seatColor`; with `roof`, posts
// at the back carry a roof over the top tiers. Built on waking: "Terrace" (a concave mesh
// collider of its shape), "Seats" (left out from afar) and "Roof".
#include <string>

#include "platform/engine.h"

namespace crumple {

class Stands : public Component {
public:
    static void Describe(ComponentClass<Stands>& c);

    float length = 30;
    int tiers = 6;
    float tierDepth = 0.9f;
    float tierHeight = 0.45f;
    float baseHeight = 1.2f;
    float seatSpacing = 0.6f;
    Color seatColor{0.16f, 0.36f, 0.72f, 1};
    bool roof = false;
    std::string material = "concrete";
    float farDetailHeight = 0.08f;

    float depth() const { return static_cast<float>(tiers) * tierDepth; }
    float topHeight() const { return baseHeight + static_cast<float>(tiers - 1) * tierHeight; }

    void Prepare() override;
};

}  // namespace crumple
