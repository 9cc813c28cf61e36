/*
 * Turns a rim id into a design by arithmetic, the design into a mesh of lip, hub and bars, and
 * both into a template object. DesignOfRim and RimMesh keep no state; BuildRimTemplate caches the
 * mesh and material by id, so the work is done once per model.
 */
#include "game/content/rim_models.h"

#include <cmath>
#include <map>

#include "game/content/mesh_builder.h"
#include "game/vehicle/car_rims.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kTau = 6.28318530718f;

const Color kFinishes[8] = {
    {0.78f, 0.79f, 0.8f},  {0.25f, 0.26f, 0.28f}, {0.06f, 0.06f, 0.07f}, {0.83f, 0.67f, 0.25f},
    {0.55f, 0.35f, 0.2f},  {0.93f, 0.93f, 0.93f}, {0.75f, 0.1f, 0.1f},   {0.3f, 0.45f, 0.8f},
};
const int kSpokeCounts[11] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16};

// A bar from the hub to the lip at `angle` (about x), sunk `dish` behind the face.
void Spoke(MeshBuilder& b, float angle, float width, float hub, float dish) {
    // Four long faces are made and the two ends stay open. The outer end runs to radius 0.92, past
    // the lip's inner radius of 0.9, so no gap shows between them.
    const float thick = 0.12f;
    Vector3 dir{0, std::cos(angle), std::sin(angle)};
    Vector3 side{0, -std::sin(angle), std::cos(angle)};
    Vector3 inner = dir * hub, outer = dir * 0.92f + Vector3{-dish, 0, 0};
    Vector3 w = side * (0.5f * width), d{-thick, 0, 0};
    Vector3 c[8] = {inner - w, inner + w, outer + w, outer - w, inner - w + d, inner + w + d, outer + w + d, outer - w + d};
    int v[8];
    for (int i = 0; i < 8; ++i) v[i] = b.Vertex(c[i]);
    b.Quad(v[0], v[1], v[2], v[3]);
    b.Quad(v[5], v[4], v[7], v[6]);
    b.Quad(v[1], v[5], v[6], v[2]);
    b.Quad(v[4], v[0], v[3], v[7]);
}

}  // namespace

// Ids start at 1: an id of 0 would make k -1 and index before the tables. Id 15 gives k = 3 and
// family 1, so split spokes, 6 of them, a dish of 0.04 + 0.03 * 3 = 0.13 and finish (3 + 3) % 8 =
// 6.
RimDesign DesignOfRim(int id) {
    int k = (id - 1) % 11;
    int family = (id - 1) / 11;
    RimDesign d;
    d.family = static_cast<RimDesign::Family>(family % 4);
    d.spokes = kSpokeCounts[k];
    d.dish = 0.04f + 0.03f * float((id * 7) % 6);
    d.colour = kFinishes[(k + 3 * family) % 8];
    return d;
}

std::shared_ptr<Mesh> RimMesh(const RimDesign& d) {
    MeshBuilder b("Rim");
    // Centred at -0.25 with width 0.5, so the lip's front edge lies at x = 0 and the rim extends
    // back to -0.5.
    b.TubeX({-0.25f, 0, 0}, 1.0f, 0.9f, 0.5f, 40);             // lip
    b.CylinderX({-d.dish - 0.05f, 0, 0}, 0.22f, 0.16f, 20);     // hub
    using F = RimDesign::Family;
    switch (d.family) {
        case F::Spokes:
            for (int i = 0; i < d.spokes; ++i) Spoke(b, kTau * i / d.spokes, 0.22f, 0.18f, d.dish);
            break;
        case F::SplitSpokes:
            for (int i = 0; i < d.spokes; ++i) {
                float a = kTau * i / d.spokes;
                // Two bars 0.14 radians apart and 0.09 wide overlap up to a radius of about 0.64
                // (0.09 / 0.14) and part from there, which makes a fork.
                Spoke(b, a - 0.07f, 0.09f, 0.18f, d.dish);
                Spoke(b, a + 0.07f, 0.09f, 0.18f, d.dish);
            }
            break;
        case F::Dish:
            // A face closed but for round-ish gaps: wide spokes, almost touching.
            b.CylinderX({-d.dish - 0.1f, 0, 0}, 0.5f, 0.08f, 32);
            // More spokes make narrower ones: 8 spokes are 0.32 wide, against a spacing of about
            // 0.39 at the disc's edge.
            for (int i = 0; i < d.spokes; ++i) Spoke(b, kTau * i / d.spokes, 1.6f / d.spokes + 0.12f, 0.4f, d.dish);
            break;
        case F::Mesh:
            // Twice as many fine bars, every other one shorter, from a larger hub.
            for (int i = 0; i < 2 * d.spokes; ++i) {
                Spoke(b, kTau * i / (2 * d.spokes), 0.06f, i % 2 ? 0.45f : 0.25f, d.dish);
            }
            break;
    }
    return b.Finish();
}

GameObject* BuildRimTemplate(int id) {
    // Meshes and looks are shared by every rim of a model; rims do not dent.
    static std::map<int, std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Material>>> made;
    // A first request inserts an empty pair, and the null mesh tells that it still has to be
    // filled. The material is shared too, so a change to it shows on every rim of that id.
    auto& [mesh, look] = made[id];
    if (!mesh) {
        RimDesign d = DesignOfRim(id);
        mesh = RimMesh(d);
        look = std::make_shared<Material>("Rim");
        look->color = d.colour;
        look->smoothness = 0.8f;
    }
    // Drops the five characters of the "Rims/" folder, leaving a name such as "Car_Wheel_01".
    GameObject* rim = GameObject::Create(CarRims::TemplatePath(id).substr(5));
    rim->AddComponent<Rims>()->Id = id;
    rim->AddComponent<MeshFilter>()->sharedMesh = mesh;
    rim->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return rim;
}

}  // namespace crumple
