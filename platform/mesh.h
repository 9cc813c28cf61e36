#pragma once
// A triangle mesh shared by rendering and collision: vertex positions, normals, texture
// coordinates and a triangle index list (three indices a triangle).
//
// Code that edits the arrays in place calls MarkChanged() (or one of the Recalculate
// operations, which do it) so that the renderer re-uploads the vertex buffer and mesh
// colliders rebuild their shape; `version()` counts those changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bounds.h"
#include "platform/math.h"

namespace crumple {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Throws std::invalid_argument naming the mesh and the first bad index when the
    // triangle list is not a multiple of three or refers past the vertex list.
    void Validate() const;
    // Smooth normals: the area-weighted average of the faces around each vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // For code that knows the box without a pass over every vertex (a dent grows it).
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // A hint for the renderer: the vertices change often (dents), keep a dynamic buffer.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    Bounds bounds_{};
    bool dynamic_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace crumple
