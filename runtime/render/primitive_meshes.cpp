#include "platform/render/primitive_meshes.h"

#include <algorithm>

namespace crumple {
namespace {

// One square face: centre c, outward normal n, half-edge vectors u and v with Cross(u, v) = n.
void AddFace(Mesh& mesh, Vector3 c, Vector3 n, Vector3 u, Vector3 v) {
    int base = static_cast<int>(mesh.vertices.size());
    const Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(corners[i]);
        mesh.normals.push_back(n);
        mesh.uv.push_back(uvs[i]);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(base + i);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const float half[3] = {h.x, h.y, h.z};
    for (int a = 0; a < 3; ++a) {
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[a] * sign;
            int ua = (a + 1) % 3, va = (a + 2) % 3;
            // Cross(axes[ua], axes[va]) = axes[a], so flipping u with the sign keeps Cross(u, v) = n.
            Vector3 u = axes[ua] * (half[ua] * sign);
            Vector3 v = axes[va] * half[va];
            AddFace(*mesh, n * half[a], n, u, v);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMeshes::Plane(float size, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    int n = std::max(1, segments);
    float step = size / n, start = -size * 0.5f;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            mesh->vertices.push_back({start + i * step, 0, start + j * step});
            mesh->normals.push_back(Vector3::up());
            mesh->uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
        }
    }
    auto at = [n](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Going +z then +x turns about +y, so these face up.
            int a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
            for (int k : {a, b, c, a, c, d}) mesh->triangles.push_back(k);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace crumple
