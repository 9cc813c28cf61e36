/*
 * Builds a small world from engine primitives and predicts where a car's body lands in a picture
 * of it. BuildBoxScene makes the ground, the sun, the cars and the camera; AddBoxCar hangs each
 * car's pieces under one root, so moving the root moves the whole car. The structs they return
 * carry plain pointers to the objects, which a test uses to move things or fetch components.
 * BodyOnScreen works from those same pointers, so it needs a scene with its camera and a car with
 * its body in place.
 */
#pragma once
// A small scene for render tests and the render benchmark: a checkered ground, a sun, a
// chase-style camera and box "cars" (a painted body, a cabin, four dark wheels, two
// headlights) in a row along x.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace crumple::test {

inline constexpr Color kCarPaint{0.86f, 0.10f, 0.08f, 1};

// The mesh and the paint are the very ones the body's components were given, and every AddBoxCar
// call makes new ones, so changing them on one car leaves the others alone.
struct BoxCar {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    std::shared_ptr<Mesh> bodyMesh;
    std::shared_ptr<Material> paint;
};

struct BoxScene {
    GameObject* camera = nullptr;
    GameObject* sun = nullptr;
    GameObject* ground = nullptr;
    std::vector<BoxCar> cars;
};

inline std::shared_ptr<Material> MakeMaterial(const char* name, Color color, float smoothness = 0.2f) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    m->smoothness = smoothness;
    return m;
}

inline GameObject* MakeMeshObject(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                                  Transform* parent, Vector3 localPosition) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = localPosition;
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(material);
    return go;
}

// The position is the point on the ground under the car. The car is not entered in any BoxScene;
// BuildBoxScene does that itself.
inline BoxCar AddBoxCar(Vector3 position, Color paintColor = kCarPaint) {
    BoxCar car;
    car.root = GameObject::Create("BoxCar");
    car.root->transform().localPosition = position;
    Transform* root = &car.root->transform();
    car.paint = MakeMaterial("Paint", paintColor, 0.55f);
    car.bodyMesh = PrimitiveMeshes::Box({1.8f, 0.6f, 4.0f});
    // With boxes centred on their position, the body spans heights 0.35 to 0.95, the cabin sits on
    // it from 0.95 to 1.45, and the wheels reach down to 0.
    car.body = MakeMeshObject("Body", car.bodyMesh, car.paint, root, {0, 0.65f, 0});
    MakeMeshObject("Cabin", PrimitiveMeshes::Box({1.5f, 0.5f, 2.0f}), MakeMaterial("Glass", {0.55f, 0.70f, 0.82f, 1}, 0.8f),
                   root, {0, 1.2f, -0.2f});
    // One mesh and one material serve all four wheels, so a change to either shows on each of
    // them.
    auto wheel = PrimitiveMeshes::Box({0.3f, 0.7f, 0.7f});
    auto rubber = MakeMaterial("Tyre", {0.12f, 0.12f, 0.13f, 1});
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.3f, 1.3f}) MakeMeshObject("Wheel", wheel, rubber, root, {x, 0.35f, z});
    for (float x : {-0.6f, 0.6f}) {
        GameObject* lamp = GameObject::Create("Headlight", root);
        lamp->transform().localPosition = {x, 0.7f, 2.05f};
        Light* light = lamp->AddComponent<Light>();
        light->type = Light::Type::Spot;
        light->color = {1, 0.95f, 0.8f, 1};
        light->intensity = 1.5f;
        light->range = 18;
        light->spotAngle = 50;
    }
    return car;
}

inline BoxScene BuildBoxScene(int carCount) {
    BoxScene scene;
    auto ground = std::make_shared<Material>("Ground");
    ground->SetTexture("_MainTex", ProceduralTextures::Checker(64, 2, {0.52f, 0.74f, 0.40f, 1}, {0.47f, 0.69f, 0.36f, 1}));
    ground->textureScale = {40, 40};
    scene.ground = MakeMeshObject("Ground", PrimitiveMeshes::Plane(400, 8), ground, nullptr, {});
    // Flat ground shades nothing; keeping it out of the shadow map saves filling the map.
    scene.ground->GetComponent<MeshRenderer>()->castShadows = false;

    scene.sun = GameObject::Create("Sun");
    scene.sun->transform().localRotation = Quaternion::Euler(42, 115, 0);
    Light* sun = scene.sun->AddComponent<Light>();
    sun->color = {1.0f, 0.96f, 0.88f, 1};
    sun->intensity = 1.05f;

    for (int i = 0; i < carCount; ++i) {
        // Centres the row on x = 0 with 3.2 between neighbours: three cars stand at -3.2, 0 and
        // 3.2, two at -1.6 and 1.6.
        float x = (static_cast<float>(i) - static_cast<float>(carCount - 1) * 0.5f) * 3.2f;
        scene.cars.push_back(AddBoxCar({x, 0, 0}));
    }
    scene.camera = GameObject::Create("Main Camera");
    scene.camera->tag = "MainCamera";
    // Backs off one unit per car: z is -8.5 for one car, -17.5 for ten. The position comes first
    // because LookAt aims from where the camera stands.
    scene.camera->transform().localPosition = {5.5f, 3.4f, -7.5f - static_cast<float>(carCount)};
    scene.camera->transform().LookAt({0, 0.7f, 0});
    scene.camera->AddComponent<Camera>()->fieldOfView = 50;
    return scene;
}

struct PixelRect {
    int x0, y0, x1, y1;  // top-left origin, x1 and y1 exclusive
};

// Where a car's body appears in a width x height picture of the scene's camera.
inline PixelRect BodyOnScreen(const BoxScene& scene, const BoxCar& car, int width, int height) {
    Bounds b = car.body->GetComponent<MeshRenderer>()->bounds();
    const Camera& camera = *scene.camera->GetComponent<Camera>();
    // Starts inside out, so the first corner replaces the starting values.
    PixelRect r{width, height, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the corner: i = 5 takes max x, min y, max z.
        Vector3 corner{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z};
        Vector3 v = camera.WorldToViewportPoint(corner);
        int x = static_cast<int>(v.x * static_cast<float>(width));
        // Viewport y grows upwards while picture rows grow downwards: 0.75 of 720 rows becomes row
        // 180.
        int y = height - static_cast<int>(v.y * static_cast<float>(height));
        r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1), std::max(r.y1, y + 1)};
    }
    // Clips to the picture. A body wholly outside it gives a rectangle with x1 <= x0 or y1 <= y0.
    return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width), std::min(r.y1, height)};
}

}  // namespace crumple::test
