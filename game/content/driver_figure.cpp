#include "game/content/driver_figure.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "game/content/mesh_builder.h"
#include "game/world/piece_builder.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

std::shared_ptr<Mesh> BoxMesh(const char* name, Vector3 size) {
    MeshBuilder b(name);
    b.Box({}, size, 1);
    return b.Finish();
}

GameObject* Limb(const char* name, Transform& parent, Vector3 at, Vector3 size, const std::shared_ptr<Material>& look,
                 Quaternion rotation = {}) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().localPosition = at;
    go->transform().localRotation = rotation;
    go->AddComponent<MeshFilter>()->sharedMesh = BoxMesh(name, size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    return go;
}

// The seated figure's two meshes, one per look, the same in every car (a car scales the
// figure to its cabin), so the renderer draws the drivers of several cars together.
struct FigureMeshes {
    std::shared_ptr<Mesh> cloth, skin;
};

const FigureMeshes& SeatedMeshes() {
    static const FigureMeshes meshes = [] {
        world::PieceBuilder cloth, skin;
        cloth.Box({0, 0.3f, -0.05f}, {0.38f, 0.5f, 0.22f}, Quaternion::Euler(-12, 0, 0));  // torso
        skin.Box({0, 0.68f, -0.02f}, {0.2f, 0.24f, 0.22f});                                // head
        cloth.Box({0, 0.04f, 0.22f}, {0.34f, 0.14f, 0.42f});                               // thighs
        skin.Box({-0.2f, 0.38f, 0.2f}, {0.09f, 0.09f, 0.42f}, Quaternion::Euler(20, 8, 0));  // arms
        skin.Box({0.2f, 0.38f, 0.2f}, {0.09f, 0.09f, 0.42f}, Quaternion::Euler(20, -8, 0));
        return FigureMeshes{cloth.Build("DriverClothes"), skin.Build("DriverSkin")};
    }();
    return meshes;
}

// The figure sits still in its seat, so it is drawn as one mesh per look, not limb by limb;
// it lies inside the car's shadow and casts none of its own.
GameObject* SeatedFigure(Transform& car, Vector3 seat, const CarMaterials& looks) {
    GameObject* figure = GameObject::Create("Maneken", &car);
    figure->transform().localPosition = seat;
    const FigureMeshes& meshes = SeatedMeshes();
    for (auto [name, mesh, look] : {std::tuple{"Clothes", meshes.cloth, looks.cloth}, std::tuple{"Skin", meshes.skin, looks.skin}}) {
        GameObject* part = GameObject::Create(name, &figure->transform());
        part->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = part->AddComponent<MeshRenderer>();
        renderer->sharedMaterial = look;
        renderer->castShadows = false;
    }
    return figure;
}

// A body of its own with a box collider, hinged to the hips about the figure's x axis.
GameObject* RagdollPiece(const char* name, Transform& parent, Vector3 at, Vector3 size, float mass,
                         const std::shared_ptr<Material>& look, Rigidbody* hips, Vector3 anchor) {
    GameObject* go = Limb(name, parent, at, size, look);
    go->layer = Layers::kLooseParts;
    go->AddComponent<BoxCollider>()->size = size;
    go->AddComponent<Rigidbody>()->mass = mass;
    if (hips) {
        auto* joint = go->AddComponent<HingeJoint>();
        joint->connectedBody = hips;
        joint->anchor = anchor;
        joint->axis = {1, 0, 0};
        joint->useLimits = true;
        joint->limits = {-60, 60, 0.1f, 0.2f};
    }
    return go;
}

GameObject* Ragdoll(Transform& car, Vector3 seat, const CarMaterials& looks) {
    GameObject* figure = GameObject::Create("EjectManeken", &car);
    figure->transform().localPosition = seat;
    Transform& f = figure->transform();
    GameObject* hips = RagdollPiece("Hips", f, {0, 0.05f, 0}, {0.34f, 0.18f, 0.22f}, 15, looks.cloth, nullptr, {});
    auto* hipsBody = hips->GetComponent<Rigidbody>();
    RagdollPiece("Torso", f, {0, 0.4f, 0}, {0.38f, 0.5f, 0.22f}, 25, looks.cloth, hipsBody, {0, -0.25f, 0});
    RagdollPiece("Head", f, {0, 0.8f, 0}, {0.2f, 0.24f, 0.22f}, 5, looks.skin, hipsBody, {0, -0.5f, 0});
    RagdollPiece("Legs", f, {0, -0.4f, 0}, {0.3f, 0.8f, 0.18f}, 20, looks.cloth, hipsBody, {0, 0.4f, 0});
    figure->SetActive(false);
    return figure;
}

}  // namespace

void BuildDriverFigures(const BodyShape& s, GameObject& car, const CarMaterials& looks, CarBody& body) {
    // Behind the windscreen on the left, the hips just above the sills.
    float t = std::clamp(s.profile.roofFront - 0.06f, 0.3f, 0.75f);
    Vector3 seat{-0.22f * s.width, std::max(s.Bottom(t), s.profile.clearance) + 0.2f, s.Z(t)};
    // Low cars get a smaller driver, so the head stays under the roof.
    float scale = std::clamp((s.Top(t) - seat.y - 0.06f) / 0.8f, 0.6f, 1.0f);
    body.driver = SeatedFigure(car.transform(), seat, looks);
    body.driver->transform().localScale = {scale, scale, scale};
    body.ejectedDriver = Ragdoll(car.transform(), seat, looks);
}

}  // namespace crumple
