#pragma once
// Thin panels that follow the body's surface: doors, hood, trunk lid, window panes. A panel
// is a grid over a patch of the surface, given a small thickness so it shows from both sides,
// and placed at its own centre so it can swing about a hinge there.
#include <functional>
#include <memory>
#include <string>

#include "platform/mesh.h"

namespace crumple {

struct SurfaceSample {
    Vector3 point;
    Vector3 outward;
};

struct Panel {
    std::shared_ptr<Mesh> mesh;  // vertices relative to `centre`
    Vector3 centre{};            // in the car's frame
    // Points of the patch (a, b in 0..1) in the panel's own frame, for hinge anchors.
    std::function<Vector3(float, float)> local;
};

// `patch(a, b)` gives the surface under the panel; the panel stands `lift` metres off it and
// is `thickness` deep.
Panel BuildPanel(const std::string& name, std::function<SurfaceSample(float, float)> patch, int cellsA, int cellsB,
                 float lift, float thickness);

}  // namespace crumple
