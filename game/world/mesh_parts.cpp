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

namespace crumple {

void MeshWriter::Face(const Vector3 (&p)[4], const Vector2 (&uv)[4], Vector3 outward) {
    Vector3 n = Vector3::Cross(p[2] - p[0], p[3] - p[1]);
    // Wound so that Cross(b - a, c - a) points out, as the renderer and colliders expect.
    bool flip = Vector3::Dot(n, outward) < 0;
    if (flip) n = -n;
    n = n.normalized();
    auto base = static_cast<int>(mesh_->vertices.size());
    for (int i = 0; i < 4; ++i) {
        mesh_->vertices.push_back(p[i]);
        mesh_->normals.push_back(n);
        mesh_->uv.push_back(uv[i]);
    }
    // Triangles (a, b, c) and (a, c, d) face along Cross(c - a, d - b); flipped, the other way.
    if (flip) {
        mesh_->triangles.insert(mesh_->triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    } else {
        mesh_->triangles.insert(mesh_->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

std::shared_ptr<Mesh> MeshWriter::Build(std::string name) {
    auto done = std::move(mesh_);
    mesh_ = std::make_shared<Mesh>();
    done->name = std::move(name);
    done->RecalculateBounds();
    return done;
}

}  // namespace crumple
