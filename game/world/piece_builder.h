#pragma once
// Builds the meshes of the world's generators piece by piece: flat quads and boxes with
// their own vertices (crisp edges), smooth grids for curved surfaces, and whole meshes
// copied in under a transform (batching). Every triangle winds so that Cross(b - a, c - a)
// points out, as the renderer expects. Texture coordinates are in metres along the surface,
// so a material's texture keeps its size on every piece.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/render/matrix.h"

namespace crumple::world {

class PieceBuilder {
public:
    // The quad a b c d (in that order round its edge), lit flat by its own normal. Texture
    // coordinates run along a→b and a→d, in metres.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    // The same quad turned so that its face points along `outward`.
    void Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward);
    // A solid standing on y = 0 under a profile of (z, y) points (z rising), from x0 to x1:
    // its top follows the profile, its sides and its ends where they have height are closed.
    void ProfileSolid(const std::vector<Vector2>& profile, float x0, float x1);
    // A box of the given size centred on `centre`, turned by `rotation`.
    void Box(Vector3 centre, Vector3 size, Quaternion rotation = Quaternion::identity());
    // A box between two points on the ground plan: it runs from `from` to `to` (its length),
    // `width` across and `height` up from the points' height.
    void Beam(Vector3 from, Vector3 to, float width, float height);
    // A square bar of `thickness` from a to b, at any slant (lattices, rails, posts).
    void Strut(Vector3 a, Vector3 b, float thickness);
    // A flat disc of `radius` round `centre` facing along `normal` (pipe ends, flanges).
    void Disc(Vector3 centre, Vector3 normal, float radius, int sides);
    // A smooth surface of (rows + 1) x (columns + 1) shared vertices at point(u, v), u and v
    // from 0 to 1; faces point along Cross(d/du, d/dv). Normals are the faces' average.
    void Grid(int rows, int columns, const std::function<Vector3(float u, float v)>& point);
    // A tube of `sides` round `radius` from a to b (open ends), for pipes and rails.
    void Tube(Vector3 a, Vector3 b, float radius, int sides);
    // The whole mesh, its points and normals moved by `model`.
    void Append(const Mesh& mesh, const Matrix4x4& model);

    int vertexCount() const { return static_cast<int>(mesh_->vertices.size()); }
    int triangleCount() const { return static_cast<int>(mesh_->triangles.size() / 3); }
    bool empty() const { return mesh_->triangles.empty(); }
    // The mesh so far, with its bounds; the builder starts afresh.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    int Vertex(Vector3 p, Vector3 n, Vector2 uv);
    void Triangle(int a, int b, int c);

    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace crumple::world
