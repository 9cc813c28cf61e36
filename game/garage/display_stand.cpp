/*
 * Builds a round stand out of three generated meshes when the component wakes, then gives it a
 * collider. The configured height is split between a wide base and a narrower plate, and both are
 * stacked so that the plate's upper face and the collider's top meet at that height. Sizes and
 * colours are read once in Awake, so changing a field afterwards does not alter a stand already
 * made.
 */
#include "game/garage/display_stand.h"

#include <memory>

#include "game/content/mesh_builder.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr int kSegments = 64;
constexpr float kRingWidth = 0.06f;  // how far the glowing ring stands out of the plate

// Meshes along x from MeshBuilder stand upright when turned a quarter about z.
GameObject* Disc(const char* name, Transform& parent, float y, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = {0, y, 0};
    go->transform().localRotation = Quaternion::Euler(0, 0, 90);
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(look);
    return go;
}

}  // namespace

void DisplayStand::Awake() {
    Transform& stand = transform();
    // The base takes two fifths and the plate the rest: a height of 0.25 gives 0.1 and 0.15.
    const float baseH = 0.4f * height, plateH = height - baseH;

    MeshBuilder base("StandBase");
    base.CylinderX({}, radius + 0.15f, baseH, kSegments);
    auto baseLook = std::make_shared<Material>("StandBase");
    baseLook->color = baseColor;
    Disc("Base", stand, 0.5f * baseH, base.Finish(), baseLook);

    MeshBuilder plate("StandPlate");
    plate.CylinderX({}, radius, plateH, kSegments);
    auto plateLook = std::make_shared<Material>("StandPlate");
    plateLook->color = plateColor;
    plateLook->smoothness = 0.7f;
    // Discs are placed by their centres: 0.1 + 0.075 = 0.175 here, which puts the plate's top at
    // 0.25.
    Disc("Plate", stand, baseH + 0.5f * plateH, plate.Finish(), plateLook);

    MeshBuilder ring("StandRing");
    // The inner radius lies 0.01 inside the plate's edge, so no gap shows between them; a radius
    // of 3.4 gives a ring from 3.39 to 3.46.
    ring.TubeX({}, radius + kRingWidth, radius - 0.01f, 0.05f, kSegments);
    auto ringLook = std::make_shared<Material>("StandRing");
    ringLook->shading = Material::Shading::Unlit;
    ringLook->color = ringColor;
    ringLook->emission = {ringColor.r * ringGlow, ringColor.g * ringGlow, ringColor.b * ringGlow, 1};
    Disc("Ring", stand, baseH + 0.75f * plateH, ring.Finish(), ringLook)->GetComponent<MeshRenderer>()->castShadows = false;

    auto* top = stand.gameObject().AddComponent<BoxCollider>();
    top->center = {0, 0.5f * height, 0};
    top->size = {2 * radius, height, 2 * radius};
}

void DisplayStand::Describe(ComponentClass<DisplayStand>& c) {
    c.Field("radius", &DisplayStand::radius)
        .Field("height", &DisplayStand::height)
        .Field("plateColor", &DisplayStand::plateColor)
        .Field("baseColor", &DisplayStand::baseColor)
        .Field("ringColor", &DisplayStand::ringColor)
        .Field("ringGlow", &DisplayStand::ringGlow);
}

}  // namespace crumple
