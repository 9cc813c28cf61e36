#include "game/content/driver_figure.h"

#include <algorithm>
#include <string>

#include "game/content/mesh_builder.h"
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

GameObject* SeatedFigure(Transform& car, Vector3 seat, const CarMaterials& looks) {
    GameObject* figure = GameObject::Create("Maneken", &car);
    figure->transform().localPosition = seat;
    Transform& f = figure->transform();
    Limb("Torso", f, {0, 0.3f, -0.05f}, {0.38f, 0.5f, 0.22f}, looks.cloth, Quaternion::Euler(-12, 0, 0));
    Limb("Head", f, {0, 0.68f, -0.02f}, {0.2f, 0.24f, 0.22f}, looks.skin);
    Limb("Thighs", f, {0, 0.04f, 0.22f}, {0.34f, 0.14f, 0.42f}, looks.cloth);
    Limb("ArmL", f, {-0.2f, 0.38f, 0.2f}, {0.09f, 0.09f, 0.42f}, looks.skin, Quaternion::Euler(20, 8, 0));
    Limb("ArmR", f, {0.2f, 0.38f, 0.2f}, {0.09f, 0.09f, 0.42f}, looks.skin, Quaternion::Euler(20, -8, 0));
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
