/*
 * Builds the objects a drivable scene is made of: light, ground, camera and boxes. Each Build
 * function creates its own object and returns a pointer into it, so the caller can go on to tag or
 * adjust it. Drawing and collision are separate components, and their sizes have to be kept equal
 * for cars to touch what the player sees.
 */
#include "game/scenes/scenery.h"

#include "platform/physics.h"

namespace crumple {

// Makes a new material on each call. Blocks given the same pointer share it, so a later change of
// colour shows on all of them.
std::shared_ptr<Material> Paint(const char* name, Color color) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    return m;
}

GameObject* BuildSun() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().localRotation = Quaternion::Euler(50, -30, 0);
    sun->AddComponent<Light>()->type = Light::Type::Directional;
    return sun;
}

GameObject* BuildGround(float size, Color light, Color dark, float tiles) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Plane(size, 8);
    auto look = Paint("Ground", Color::white());
    look->SetTexture("_MainTex", ProceduralTextures::Checker(256, 8, light, dark));
    // With a size of 400 and 20 tiles, one repeat of the texture covers 20 m.
    look->textureScale = {tiles, tiles};
    ground->AddComponent<MeshRenderer>()->sharedMaterial = look;
    GameObject* floor = GameObject::Create("GroundCollider", &ground->transform());
    // The box is 1 m thick, so its centre goes half a metre down to bring its top level with the
    // drawn plane.
    floor->transform().localPosition = {0, -0.5f, 0};
    floor->AddComponent<BoxCollider>()->size = {size, 1, size};
    return ground;
}

FollowCamera* BuildChaseCamera(GameObject* target) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 3, -7};
    cam->AddComponent<Camera>()->farClipPlane = 1500;
    auto* follow = cam->AddComponent<FollowCamera>();
    // Without a target the camera is still made, so a scene whose car is missing has a view.
    if (target) follow->target = target;
    return follow;
}

GameObject* BuildBlock(const char* name, Vector3 position, Vector3 size, const std::shared_ptr<Material>& look,
                       Quaternion rotation, float mass) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = position;
    go->transform().localRotation = rotation;
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    go->AddComponent<BoxCollider>()->size = size;
    // A block with no Rigidbody stays where it is put, as walls and ramps must; one with mass can
    // be pushed.
    if (mass > 0) go->AddComponent<Rigidbody>()->mass = mass;
    return go;
}

}  // namespace crumple
