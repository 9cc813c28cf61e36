/*
 * Builds a disc mesh and a gold material as the coin wakes, then turns the object every frame.
 * DiscMesh lays out the front face, the back face and the rim in one vertex list, and the index
 * arithmetic depends on that order. Each coin makes its own mesh and material. Of the fields, only
 * spinSpeed still has an effect after Awake.
 */
#include "game/modes/coin_disc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/engine/component_class.h"
#include "platform/mesh.h"
#include "platform/render.h"

namespace crumple {
namespace {

// A cylinder along z: two flat faces and a rim, each with its own vertices so the edges stay sharp.
std::shared_ptr<Mesh> DiscMesh(float radius, float thickness, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "CoinDisc";
    float half = thickness / 2;
    auto ring = [&](int i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        return Vector2{std::cos(a), std::sin(a)};
    };
    auto add = [&](Vector3 at, Vector3 normal, Vector2 uv) {
        mesh->vertices.push_back(at);
        mesh->normals.push_back(normal);
        mesh->uv.push_back(uv);
        return static_cast<int>(mesh->vertices.size()) - 1;
    };
    for (float side : {1.0f, -1.0f}) {
        Vector3 normal{0, 0, side};
        // A face is one centre vertex followed by its ring. With 24 segments that makes 25
        // vertices, so the back face starts at 25 and the rim at 50.
        int centre = add({0, 0, side * half}, normal, {0.5f, 0.5f});
        int first = static_cast<int>(mesh->vertices.size());
        for (int i = 0; i < segments; ++i) {
            Vector2 d = ring(i);
            add({d.x * radius, d.y * radius, side * half}, normal, {0.5f + d.x / 2, 0.5f + d.y / 2});
        }
        for (int i = 0; i < segments; ++i) {
            // The remainder closes the fan: with 24 segments the last triangle joins ring point 23
            // to point 0.
            int a = first + i, b = first + (i + 1) % segments;
            // The back face is seen from the other side, so its order is reversed to give both
            // faces the same winding from outside.
            if (side > 0) mesh->triangles.insert(mesh->triangles.end(), {centre, a, b});
            else mesh->triangles.insert(mesh->triangles.end(), {centre, b, a});
        }
    }
    int rim = static_cast<int>(mesh->vertices.size());
    // One step more than there are segments: the last pair lies on the first but needs u = 1
    // instead of 0, or the texture would run backwards across the final segment.
    for (int i = 0; i <= segments; ++i) {
        Vector2 d = ring(i);
        Vector3 normal{d.x, d.y, 0};
        float u = static_cast<float>(i) / static_cast<float>(segments);
        add({d.x * radius, d.y * radius, half}, normal, {u, 1});
        add({d.x * radius, d.y * radius, -half}, normal, {u, 0});
    }
    for (int i = 0; i < segments; ++i) {
        // Each rim step added two vertices, the +z edge first, so a segment uses a to a + 3. With
        // 24 segments the last one uses 96 to 99, the end of the list.
        int a = rim + 2 * i;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void CoinDisc::Awake() {
    GameObject& go = gameObject();
    // Fewer than three segments enclose no area, and zero would reach the division in ring.
    go.AddComponent<MeshFilter>()->sharedMesh = DiscMesh(radius, thickness, std::max(segments, 3));
    auto gold = std::make_shared<Material>("Gold");
    gold->color = color;
    gold->smoothness = 0.8f;
    // The glow is 15% of the coin's colour, so it follows a change of that field.
    gold->emission = Color{color.r * 0.15f, color.g * 0.15f, color.b * 0.15f, 1};
    go.AddComponent<MeshRenderer>()->sharedMaterial = gold;
}

// Scaled by frame time, so the speed does not depend on the frame rate; at 180 a full turn takes
// two seconds.
void CoinDisc::Update() { transform().Rotate({0, spinSpeed * Time::deltaTime(), 0}); }

void CoinDisc::Describe(ComponentClass<CoinDisc>& c) {
    c.Field("radius", &CoinDisc::radius)
        .Field("thickness", &CoinDisc::thickness)
        .Field("segments", &CoinDisc::segments)
        .Field("color", &CoinDisc::color)
        .Field("spinSpeed", &CoinDisc::spinSpeed);
}

}  // namespace crumple
