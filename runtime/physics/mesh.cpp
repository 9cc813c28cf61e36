/*
 * Checks a mesh's triangle list and derives normals and bounds from its vertices. Normals depend
 * on the triangles and so validate them first, while bounds use the vertices alone. Both finish by
 * marking the mesh changed.
 */
#include "platform/mesh.h"

#include <stdexcept>
#include <string>

namespace crumple {

void Mesh::Validate() const {
    auto where = [&] { return "mesh \"" + name + "\""; };
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(where() + ": triangle list has " + std::to_string(triangles.size()) +
                                    " indices, not a multiple of 3");
    }
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        int index = triangles[i];
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw std::invalid_argument(where() + ": triangle index " + std::to_string(i) + " is " +
                                        std::to_string(index) + ", but there are " +
                                        std::to_string(vertices.size()) + " vertices");
        }
    }
}

void Mesh::RecalculateNormals() {
    Validate();
    // Sums must start from zero; a vertex that no triangle uses keeps a zero sum.
    normals.assign(vertices.size(), Vector3{});
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        auto a = static_cast<std::size_t>(triangles[i]);
        auto b = static_cast<std::size_t>(triangles[i + 1]);
        auto c = static_cast<std::size_t>(triangles[i + 2]);
        // The cross product's length is twice the area, so larger faces weigh more.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // A right triangle with legs of 2 adds a vector of length 4, one with legs of 1 adds
        // length 1.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
    } else {
        // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 give 5..7,
        // not 0..7.
        Vector3 lo = vertices.front(), hi = vertices.front();
        for (const Vector3& v : vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    MarkChanged();
}

}  // namespace crumple
