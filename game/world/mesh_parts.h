#pragma once
// Pieces of generated meshes.
#include <memory>
#include <string>
#include <vector>

#include "platform/mesh.h"

namespace crumple {

// The triangles `triangles` (indices into `whole`) as a mesh of their own, with only the
// vertices they use; bounds computed.
std::shared_ptr<Mesh> MeshPart(const Mesh& whole, const std::vector<int>& triangles);

// Collects quads with texture coordinates given by the caller (metres along a line and
// across it, so a pattern runs on unbroken from one quad to the next).
class MeshWriter {
public:
    // The quad a b c d, in order round its edge, turned to face `outward`; uv per corner.
    void Face(const Vector3 (&corners)[4], const Vector2 (&uv)[4], Vector3 outward);
    bool empty() const { return mesh_->triangles.empty(); }
    int triangleCount() const { return static_cast<int>(mesh_->triangles.size() / 3); }
    // The mesh so far, with its bounds; the writer starts afresh.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace crumple
