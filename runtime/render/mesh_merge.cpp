/*
 * Bakes a model matrix into a copy of one mesh's vertices and normals and appends the result to
 * another mesh.
 */
#include "platform/render/mesh_merge.h"

namespace crumple {

void AppendMesh(Mesh& into, const Mesh& piece, const Matrix4x4& model) {
    const int first = static_cast<int>(into.vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under non-uniform scale.
    const Matrix4x4 normalMatrix = model.inverse().transpose();
    // Pads missing entries, so the pushes below land at their vertex's index.
    into.normals.resize(into.vertices.size());
    into.uv.resize(into.vertices.size());
    for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
        into.vertices.push_back(model.MultiplyPoint3x4(piece.vertices[i]));
        into.normals.push_back(i < piece.normals.size() ? normalMatrix.MultiplyVector(piece.normals[i]).normalized()
                                                        : Vector3{});
        into.uv.push_back(i < piece.uv.size() ? piece.uv[i] : Vector2{});
    }
    into.triangles.reserve(into.triangles.size() + piece.triangles.size());
    // With 4 vertices already present, piece index 2 becomes 6.
    for (int index : piece.triangles) into.triangles.push_back(first + index);
}

}  // namespace crumple
