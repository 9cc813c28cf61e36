#pragma once
// Pieces of generated meshes.
#include <memory>
#include <vector>

#include "platform/mesh.h"

namespace crumple {

// The triangles `triangles` (indices into `whole`) as a mesh of their own, with only the
// vertices they use; bounds computed.
std::shared_ptr<Mesh> MeshPart(const Mesh& whole, const std::vector<int>& triangles);

}  // namespace crumple
