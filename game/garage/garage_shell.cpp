/*
 * Builds the garage's room from child objects when the component wakes, using the measures and
 * colours in its fields. Look() makes a material and Slab() a box that can be seen, solid or both,
 * and Awake() puts the room together from them. The floor is the exception: a plane is drawn and
 * an unseen slab beneath it carries the collision. The fields are read once, so a value changed
 * after waking does not alter the room.
 */
#include "game/garage/garage_shell.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kWallThickness = 0.3f;

std::shared_ptr<Material> Look(const std::string& name, Color color, float smoothness) {
    auto look = std::make_shared<Material>(name);
    look->color = color;
    look->smoothness = smoothness;
    return look;
}

// A null look gives a collider that is not drawn. The size goes into the mesh and the collider,
// not into the transform's scale, so a child placed under a slab is not stretched.
GameObject* Slab(const char* name, Transform& parent, Vector3 centre, Vector3 size, std::shared_ptr<Material> look,
                 bool solid) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = centre;
    if (look) {
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->sharedMaterial = std::move(look);
        renderer->castShadows = false;
    }
    if (solid) go->AddComponent<BoxCollider>()->size = size;
    return go;
}

}  // namespace

void GarageShell::Awake() {
    Transform& room = transform();
    const float w = size.x, h = size.y, d = size.z, t = kWallThickness;

    GameObject* floor = GameObject::Create("Floor", &room);
    floor->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Plane(std::max(w, d), 16);
    auto floorLook = Look("GarageFloor", Color::white(), 0.55f);
    floorLook->SetTexture("_MainTex", ProceduralTextures::Checker(256, 2, floorLight, floorDark));
    // The default room is 20 at its longer side: with tiles of 1 the texture repeats 20 / 1 * 0.5
    // = 10 times. The lower limit of 0.1 keeps a tile size of zero from dividing by zero.
    float tiles = std::max(w, d) / std::max(floorTile, 0.1f) * 0.5f;
    floorLook->textureScale = {tiles, tiles};
    floor->AddComponent<MeshRenderer>()->sharedMaterial = floorLook;
    // One unit thick and centred at -0.5, so its top lies at height 0, level with the drawn floor.
    // It reaches out under the walls.
    Slab("FloorCollider", room, {0, -0.5f, 0}, {w + 2 * t, 1, d + 2 * t}, nullptr, true);

    auto wall = Look("GarageWall", wallColor, 0.1f);
    auto band = Look("GarageWallBand", bandColor, 0.3f);
    // A band taller than the room is cut to the room's height, so the upper wall's height cannot
    // go below zero.
    const float bandH = std::min(bandHeight, h);
    // Each wall: the band at its foot and the plain wall above it.
    struct Side { const char* name; Vector3 centre; Vector3 size; };
    // Each centre lies half a thickness outside the inside measure: for a width of 20 the east
    // wall stands at 10.15, its inner face at 10. The north and south walls are longer by two
    // thicknesses and close the corners.
    const Side sides[] = {
        {"WallNorth", {0, 0, 0.5f * d + 0.5f * t}, {w + 2 * t, 0, t}},
        {"WallSouth", {0, 0, -0.5f * d - 0.5f * t}, {w + 2 * t, 0, t}},
        {"WallEast", {0.5f * w + 0.5f * t, 0, 0}, {t, 0, d}},
        {"WallWest", {-0.5f * w - 0.5f * t, 0, 0}, {t, 0, d}},
    };
    for (const Side& s : sides) {
        Vector3 bandSize{s.size.x, bandH, s.size.z};
        Vector3 upperSize{s.size.x, h - bandH, s.size.z};
        GameObject* lower = Slab(s.name, room, {s.centre.x, 0.5f * bandH, s.centre.z}, bandSize, band, true);
        // The position is relative to the band's centre. With a height of 6 and a band of 1.2 that
        // is 0.6 + 3 = 3.6, the middle of the stretch from 1.2 to 6.
        Slab("Upper", lower->transform(), {0, 0.5f * h, 0}, upperSize, wall, true);
    }
    Slab("Ceiling", room, {0, h + 0.5f * t, 0}, {w + 2 * t, t, d + 2 * t}, Look("GarageCeiling", ceilingColor, 0.1f),
         false);
}

void GarageShell::Describe(ComponentClass<GarageShell>& c) {
    c.Field("size", &GarageShell::size)
        .Field("floorLight", &GarageShell::floorLight)
        .Field("floorDark", &GarageShell::floorDark)
        .Field("floorTile", &GarageShell::floorTile)
        .Field("wallColor", &GarageShell::wallColor)
        .Field("bandColor", &GarageShell::bandColor)
        .Field("bandHeight", &GarageShell::bandHeight)
        .Field("ceilingColor", &GarageShell::ceilingColor);
}

}  // namespace crumple
