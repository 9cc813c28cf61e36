#include "game/world/mesh_parts.h"

#include <unordered_map>

namespace crumple {

std::shared_ptr<Mesh> MeshPart(const Mesh& whole, const std::vector<int>& triangles) {
    auto part = std::make_shared<Mesh>();
    part->name = whole.name;
    std::unordered_map<int, int> renumbered;
    for (int old : triangles) {
        auto [it, added] = renumbered.try_emplace(old, static_cast<int>(part->vertices.size()));
        if (added) {
            auto at = static_cast<std::size_t>(old);
            part->vertices.push_back(whole.vertices[at]);
            if (at < whole.normals.size()) part->normals.push_back(whole.normals[at]);
            if (at < whole.uv.size()) part->uv.push_back(whole.uv[at]);
        }
        part->triangles.push_back(it->second);
    }
    part->RecalculateBounds();
    return part;
}

}  // namespace crumple
