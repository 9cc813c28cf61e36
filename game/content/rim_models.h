#pragma once
// The 44 rim models: templates "Rims/Car_Wheel_01" ... "Rims/Car_Wheel_44". Each is a rim of
// radius 1 facing +x (its placement on a wheel scales and turns it): a lip, a dished face,
// a hub and spokes. Ids fall into four families of eleven (straight spokes, split spokes,
// solid dishes with holes, fine mesh), and vary in spoke count, dish depth and colour.
#include <memory>

#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/render/material.h"

namespace crumple {

struct RimDesign {
    enum class Family { Spokes, SplitSpokes, Dish, Mesh };
    Family family;
    int spokes;
    float dish;       // how far the spokes sink behind the lip, in rim radii
    Color colour;
};

RimDesign DesignOfRim(int id);  // id 1..44
std::shared_ptr<Mesh> RimMesh(const RimDesign& design);
GameObject* BuildRimTemplate(int id);

}  // namespace crumple
