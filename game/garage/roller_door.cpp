/*
 * Builds a closed roller door from two meshes when the component wakes: a ribbed curtain, and a
 * frame of two rails with a box above. Both hang under the door's transform, whose origin is the
 * middle of the bottom edge. The sizes are read once in Awake, so a later change to a field does
 * not rebuild the door.
 */
#include "game/garage/roller_door.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/content/mesh_builder.h"
#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kRail = 0.16f;  // width of a guide rail
constexpr float kDepth = 0.08f;

GameObject* Piece(const char* name, Transform& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> look) {
    GameObject* go = GameObject::Create(name, &parent);
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(look);
    return go;
}

}  // namespace

void RollerDoor::Awake() {
    Transform& door = transform();
    // The curtain as one mesh: each slat a box, leaning out at its top edge so the light
    // catches every rib.
    MeshBuilder curtain("RollerDoorCurtain");
    // A whole number of slats has to fill the height, so slat is only approximate: height 3 and
    // slat 0.13 give 23 slats of about 0.1304. The lower limit of 0.02 keeps a zero slat from
    // dividing by zero.
    int slats = std::max(1, static_cast<int>(std::lround(height / std::max(slat, 0.02f))));
    float each = height / float(slats);
    for (int i = 0; i < slats; ++i) {
        curtain.Box({0, (float(i) + 0.5f) * each, 0}, {width, each * 0.86f, kDepth});
        curtain.Box({0, (float(i) + 0.93f) * each, 0.5f * kDepth}, {width, each * 0.14f, 0.3f * kDepth});
    }
    auto steel = std::make_shared<Material>("RollerDoorSteel");
    steel->color = color;
    steel->smoothness = 0.6f;
    Piece("Curtain", door, curtain.Finish(), steel);

    MeshBuilder frame("RollerDoorFrame");
    for (float side : {-1.0f, 1.0f}) {
        // The rail's inner edge lies at half the width, so the curtain keeps its full width: for a
        // width of 4 the right rail is centred at 2.08.
        frame.Box({side * (0.5f * width + 0.5f * kRail), 0.5f * height, 0}, {kRail, height, 2.5f * kDepth});
    }
    frame.Box({0, height + 0.3f, 0.15f}, {width + 2 * kRail + 0.1f, 0.6f, 0.5f});
    auto paint = std::make_shared<Material>("RollerDoorFrame");
    paint->color = frameColor;
    paint->smoothness = 0.4f;
    Piece("Frame", door, frame.Finish(), paint);
}

void RollerDoor::Describe(ComponentClass<RollerDoor>& c) {
    c.Field("width", &RollerDoor::width)
        .Field("height", &RollerDoor::height)
        .Field("slat", &RollerDoor::slat)
        .Field("color", &RollerDoor::color)
        .Field("frameColor", &RollerDoor::frameColor);
}

}  // namespace crumple
