/*
 * Builds the two meshes and two materials of a barrel once per look, keeps them in a table, and
 * hangs them on two objects. Awake asks LookFor for the look, which calls Drum, Band and Paint
 * only when the table has no match. The drum goes on the barrel's own object and the band on a
 * child, so that each has a mesh filter and a renderer to itself. Awake reads the fields once, so
 * a later change to them does not alter the barrel.
 */
#include "game/modes/barrel_model.h"

#include <map>
#include <memory>
#include <tuple>

#include "game/world/piece_builder.h"
#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr int kSides = 16;

// Barrels of one size and paint share their meshes and materials, so an arena full of them
// costs the renderer one mesh and two materials.
using Key = std::tuple<float, float, float, float, float, float, float, float>;

struct BarrelLook {
    std::shared_ptr<Mesh> drum, band;
    std::shared_ptr<Material> paint, stripe;
};

std::shared_ptr<Mesh> Drum(float r, float h) {
    world::PieceBuilder b;
    b.Tube({0, 0, 0}, {0, h, 0}, r, kSides);
    // Each rib is 0.04 tall and stands 4% out from the drum. At a height of 0.9 they are centred
    // at 0.27 and 0.63.
    for (float at : {0.3f, 0.7f}) b.Tube({0, h * at - 0.02f, 0}, {0, h * at + 0.02f, 0}, r * 1.04f, kSides);
    b.Disc({0, h, 0}, Vector3::up(), r, kSides);
    b.Disc({0, 0, 0}, Vector3{0, -1, 0}, r, kSides);
    return b.Build("BarrelDrum");
}

std::shared_ptr<Mesh> Band(float r, float h) {
    world::PieceBuilder b;
    // At a height of 0.9 the band runs from 0.378 to 0.522, clear of both ribs. The extra 1% of
    // radius keeps its surface from coinciding with the drum's, which would flicker.
    b.Tube({0, h * 0.42f, 0}, {0, h * 0.58f, 0}, r * 1.01f, kSides);
    return b.Build("BarrelBand");
}

std::shared_ptr<Material> Paint(const char* name, Color color) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->smoothness = 0.45f;
    return m;
}

const BarrelLook& LookFor(const BarrelModel& model) {
    // Entries are not removed, so a look outlives its barrels. The returned reference stays good
    // as the table grows, because a std::map does not move its elements on insertion.
    static std::map<Key, BarrelLook> looks;
    Color c = model.color, s = model.bandColor;
    Key key{model.radius, model.height, c.r, c.g, c.b, s.r, s.g, s.b};
    auto it = looks.find(key);
    if (it != looks.end()) return it->second;
    BarrelLook look{Drum(model.radius, model.height), Band(model.radius, model.height), Paint("BarrelPaint", c),
                    Paint("BarrelBand", s)};
    return looks.emplace(key, std::move(look)).first->second;
}

void Show(GameObject& go, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    go.AddComponent<MeshFilter>()->sharedMesh = mesh;
    go.AddComponent<MeshRenderer>()->sharedMaterial = material;
}

}  // namespace

void BarrelModel::Awake() {
    const BarrelLook& look = LookFor(*this);
    Show(gameObject(), look.drum, look.paint);
    GameObject* band = GameObject::Create("Band");
    band->transform().SetParent(&transform(), false);
    Show(*band, look.band, look.stripe);
}

void BarrelModel::Describe(ComponentClass<BarrelModel>& c) {
    c.Field("radius", &BarrelModel::radius)
        .Field("height", &BarrelModel::height)
        .Field("color", &BarrelModel::color)
        .Field("bandColor", &BarrelModel::bandColor);
}

}  // namespace crumple
