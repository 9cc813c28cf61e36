#pragma once
// Simple meshes made in code: boxes, ground planes, quads. Faces have their own vertices,
// so edges stay crisp, and every triangle winds so that Cross(b - a, c - a) points out.
#include <memory>

#include "platform/mesh.h"

namespace crumple {

class PrimitiveMeshes {
public:
    // A box centred on the origin.
    static std::shared_ptr<Mesh> Box(Vector3 size);
    // A flat square on y = 0 facing up, `segments` squares along each side (more vertices
    // to dent or to light), texture coordinates 0..1 over the whole plane.
    static std::shared_ptr<Mesh> Plane(float size, int segments = 1);
};

}  // namespace crumple
