#include "game/scenes/test_track_scene.h"

#include <memory>

#include "game/scenes/car_hud.h"
#include "game/scenes/test_track_hud.h"
#include "game/scenes/ui_builders.h"
#include "game/services/scene_loader.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

std::shared_ptr<Material> Paint(const char* name, Color color) {
    auto m = std::make_shared<Material>(name);
    m->color = color;
    return m;
}

// A box that the renderer draws and the physics collides with; with mass it moves.
GameObject* Block(const char* name, Vector3 position, Vector3 size, const std::shared_ptr<Material>& look, float mass = 0,
                  Quaternion rotation = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = position;
    go->transform().localRotation = rotation;
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box(size);
    go->AddComponent<MeshRenderer>()->sharedMaterial = look;
    go->AddComponent<BoxCollider>()->size = size;
    if (mass > 0) go->AddComponent<Rigidbody>()->mass = mass;
    return go;
}

void BuildWorld() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().localRotation = Quaternion::Euler(50, -30, 0);
    sun->AddComponent<Light>()->type = Light::Type::Directional;

    GameObject* ground = GameObject::Create("Ground");
    ground->transform().localPosition = {0, 0, 0};
    ground->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Plane(400, 8);
    auto groundLook = Paint("Ground", Color::white());
    groundLook->SetTexture("_MainTex", ProceduralTextures::Checker(256, 8, Color(0.35f, 0.4f, 0.35f), Color(0.3f, 0.34f, 0.3f)));
    groundLook->textureScale = {20, 20};
    ground->AddComponent<MeshRenderer>()->sharedMaterial = groundLook;
    GameObject* floor = GameObject::Create("GroundCollider", &ground->transform());
    floor->transform().localPosition = {0, -0.5f, 0};
    floor->AddComponent<BoxCollider>()->size = {400, 1, 400};

    // The ramp rises 15 degrees towards +z, its top edge 4.9 m up, 40 m ahead of the start.
    Block("Ramp", {0, 1.2f, 40}, {8, 0.5f, 20}, Paint("Ramp", Color(0.8f, 0.55f, 0.2f)), 0, Quaternion::Euler(-15, 0, 0));
    auto wallLook = Paint("Wall", Color(0.6f, 0.6f, 0.65f));
    // The crash wall: tall enough that a car leaving the ramp flat out meets it in the air.
    Block("Wall", {0, 6, 85}, {30, 12, 1}, wallLook)->tag = "wall";  // throws the driver out
    Block("WallLeft", {-60, 1.5f, 40}, {1, 3, 140}, wallLook);
    Block("WallRight", {60, 1.5f, 40}, {1, 3, 140}, wallLook);
    auto crateLook = Paint("Crate", Color(0.55f, 0.35f, 0.2f));
    for (int i = 0; i < 6; ++i) {
        float x = -6 + 2.4f * static_cast<float>(i % 3);
        float y = 0.5f + static_cast<float>(i / 3);
        Block("Crate", {x + 20, y, 30}, {1, 1, 1}, crateLook, 40);
    }
}

// The first car of the garage with its damage, when the car templates are registered.
VehicleController* BuildGarageCar() {
    if (!Assets::HasTemplate("GameReadyCars/L04")) return nullptr;
    GameObject* car = Assets::Instantiate("GameReadyCars/L04", {0, 0.6f, 0}, {});
    auto* controller = car ? car->GetComponent<VehicleController>() : nullptr;
    if (controller) controller->StartEngine();
    return controller;
}

// A box car on the vehicle package's controller, until the garage's cars can be spawned.
VehicleController* BuildCar() {
    if (VehicleController* real = BuildGarageCar()) return real;
    GameObject* car = GameObject::Create("PlayerCar");
    car->tag = "Player";
    car->transform().localPosition = {0, 0.6f, 0};
    auto* rb = car->AddComponent<Rigidbody>();
    rb->mass = 1200;
    rb->setCenterOfMass({0, 0.25f, 0});
    auto* body = car->AddComponent<BoxCollider>();
    body->center = {0, 0.65f, 0};
    body->size = {1.8f, 0.7f, 4.2f};
    GameObject* shell = GameObject::Create("Body", &car->transform());
    shell->transform().localPosition = {0, 0.65f, 0};
    shell->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box({1.8f, 0.7f, 4.2f});
    shell->AddComponent<MeshRenderer>()->sharedMaterial = Paint("CarPaint", Color(0.8f, 0.1f, 0.1f));
    auto tyre = Paint("Tyre", Color(0.1f, 0.1f, 0.1f));
    for (float x : {-0.85f, 0.85f}) {
        for (float z : {-1.35f, 1.35f}) {
            GameObject* mount = GameObject::Create(z > 0 ? "FrontWheel" : "RearWheel", &car->transform());
            mount->transform().localPosition = {x, 0.3f, z};
            auto* wheel = mount->AddComponent<VehicleWheel>();
            wheel->axle = z > 0 ? Axle::Front : Axle::Rear;
            wheel->radius = 0.35f;
            GameObject* model = GameObject::Create("Tyre", &mount->transform());
            model->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box({0.3f, 0.7f, 0.7f});
            model->AddComponent<MeshRenderer>()->sharedMaterial = tyre;
            wheel->model = model;
        }
    }
    auto* controller = car->AddComponent<VehicleController>();
    controller->StartEngine();
    return controller;
}

FollowCamera* BuildCamera(VehicleController* car) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 3, -7};
    cam->AddComponent<Camera>()->farClipPlane = 1500;
    FollowCamera* follow = cam->AddComponent<FollowCamera>();
    follow->target = &car->gameObject();
    return follow;
}

void BuildCanvas(VehicleController* car, FollowCamera* camera) {
    GameObject* canvas = GameObject::Create("TestTrackCanvas");
    canvas->tag = "canvas";
    AddCanvas(*canvas);
    BuildCarHud(*canvas, *TouchDriveControls::Build(*canvas));

    GameObject* speed = GameObject::Create("Speed", &canvas->transform());
    PlaceRect(*speed, {0.5f, 1}, {0, -20}, {320, 60});
    Text* speedText = AddLabel(*speed, "0 km/h", 40);
    speedText->bold = true;

    GameObject* hint = GameObject::Create("Hint", &canvas->transform());
    PlaceRect(*hint, {0, 1}, {20, -20}, {420, 40});
    AddLabel(*hint, "F1: controls", 22)->alignment = Text::Alignment::Left;

    GameObject* back = GameObject::Create("GarageButton", &canvas->transform());
    PlaceRect(*back, {1, 1}, {-20, -20}, {200, 60});
    AddButton(*back, "Garage", [] {
        if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("Garage");
    });

    GameObject* hit = GameObject::Create("LastHit", &canvas->transform());
    PlaceRect(*hit, {0.5f, 1}, {0, -80}, {600, 50});
    Text* hitText = AddLabel(*hit, "", 30);
    hitText->color = Color(1, 0.8f, 0.2f);
    hit->SetActive(false);  // until the first hard hit

    GameObject* wallHit = GameObject::Create("WallHit", &canvas->transform());
    PlaceRect(*wallHit, {0.5f, 0.5f}, {0, 40}, {900, 70});  // below the car panel
    Text* wallBanner = AddLabel(*wallHit, "", 44);
    wallBanner->bold = true;
    wallHit->SetActive(false);

    auto* hud = canvas->AddComponent<TestTrackHud>();
    hud->wallBanner = wallBanner;
    hud->speedText = speedText;
    hud->hitText = hitText;
    hud->car = car;
    hud->camera = camera;
}

}  // namespace

void BuildTestTrackScene(ScenePlan& plan) {
    plan.Step(BuildWorld);
    plan.Step([] {
        VehicleController* car = BuildCar();
        BuildCanvas(car, BuildCamera(car));
    });
}

}  // namespace crumple
