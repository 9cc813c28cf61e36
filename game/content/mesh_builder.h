#pragma once
// Builds meshes in code: vertices with texture coordinates, triangles, and a few solids
// (boxes divided into cells so that they dent, cylinders along x for tyres and hubs).
#include <memory>
#include <string>

#include "platform/mesh.h"

namespace crumple {

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh_->name = std::move(name); }

    int Vertex(Vector3 position, Vector2 uv = {});
    void Triangle(int a, int b, int c);
    void Quad(int a, int b, int c, int d);  // a-b-c-d counter-clockwise seen from outside
    int vertexCount() const { return static_cast<int>(mesh_->vertices.size()); }

    // A box at centre, cells x cells on each face.
    void Box(Vector3 centre, Vector3 size, int cells = 1);
    // A closed cylinder along x, centred on `centre`.
    void CylinderX(Vector3 centre, float radius, float width, int segments);
    // A ring along x between two radii (a tyre's tread and walls, a rim's lip).
    void TubeX(Vector3 centre, float outer, float inner, float width, int segments);

    // Normals and bounds computed; the builder is empty afterwards.
    std::shared_ptr<Mesh> Finish();

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace crumple
