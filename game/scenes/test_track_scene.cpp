/*
 * Builds the test track in two steps: first the world, then the car, the chase camera and the
 * canvas. The second step passes its results along, since the camera follows the car and the
 * canvas needs both. A missing car is passed on as null, and the track still comes up with its
 * camera and buttons.
 */
#include "game/scenes/test_track_scene.h"

#include <memory>

#include "game/scenes/car_hud.h"
#include "game/scenes/player_car_keys.h"
#include "game/scenes/scenery.h"
#include "game/scenes/test_track_hud.h"
#include "game/scenes/ui_builders.h"
#include "game/services/scene_loader.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

constexpr const char* kCar = "GameReadyCars/L04";

// Lays out the fixed scenery around a car that starts at the origin and faces +z. The ramp's low
// end lies below the ground, so its surface rises out of the floor without a step.
void BuildWorld() {
    BuildSun();
    BuildGround(400, Color(0.35f, 0.4f, 0.35f), Color(0.3f, 0.34f, 0.3f), 20);

    // The ramp rises 15 degrees towards +z, its top edge 4.9 m up, 40 m ahead of the start.
    BuildBlock("Ramp", {0, 1.2f, 40}, {8, 0.5f, 20}, Paint("Ramp", Color(0.8f, 0.55f, 0.2f)), Quaternion::Euler(-15, 0, 0));
    auto wallLook = Paint("Wall", Color(0.6f, 0.6f, 0.65f));
    // The crash wall: tall enough that a car leaving the ramp flat out meets it in the air.
    BuildBlock("Wall", {0, 6, 85}, {30, 12, 1}, wallLook)->tag = "wall";  // throws the driver out
    // The side walls run from z -30 to 110. They lack the "wall" tag of the end wall, but their
    // names still start with "Wall", which TestTrackHud checks for its banner.
    BuildBlock("WallLeft", {-60, 1.5f, 40}, {1, 3, 140}, wallLook);
    BuildBlock("WallRight", {60, 1.5f, 40}, {1, 3, 140}, wallLook);
    auto crateLook = Paint("Crate", Color(0.55f, 0.35f, 0.2f));
    // Six crates in two layers of three: i = 4 gives column 1 and layer 1, so x is 16.4 and y 1.5.
    // The lower layer's centres are at 0.5, which rests the 1 m boxes on the ground. Their mass
    // lets a car knock them about.
    for (int i = 0; i < 6; ++i) {
        float x = -6 + 2.4f * static_cast<float>(i % 3);
        float y = 0.5f + static_cast<float>(i / 3);
        BuildBlock("Crate", {x + 20, y, 30}, {1, 1, 1}, crateLook, {}, 40);
    }
}

// The first car of the garage, with its damage and instruments.
VehicleController* BuildCar() {
    // The template is looked up first, and a car without a VehicleController ends in the same
    // error and null result as a missing template.
    GameObject* car = Assets::HasTemplate(kCar) ? Assets::Instantiate(kCar, {0, 0.6f, 0}, {}) : nullptr;
    auto* controller = car ? car->GetComponent<VehicleController>() : nullptr;
    if (!controller) {
        Log::Error(std::string("test track: no car template \"") + kCar + "\"");
        return nullptr;
    }
    controller->StartEngine();
    return controller;
}

// Puts the driving controls, the texts and the garage button on one canvas, then hands the texts
// and the car to TestTrackHud. A null car is allowed: the speed then stays at its first text.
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
        // The loader is looked up at the click, so the button does nothing when no SceneLoader
        // exists.
        if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("Garage");
    });

    GameObject* hit = GameObject::Create("LastHit", &canvas->transform());
    // Sits right under the speed text, which starts 20 down and is 60 high.
    PlaceRect(*hit, {0.5f, 1}, {0, -80}, {600, 50});
    Text* hitText = AddLabel(*hit, "", 30);
    hitText->color = Color(1, 0.8f, 0.2f);
    hit->SetActive(false);  // until the first hard hit

    GameObject* wallHit = GameObject::Create("WallHit", &canvas->transform());
    PlaceRect(*wallHit, {0.5f, 0.5f}, {0, 40}, {900, 70});  // below the car panel
    Text* wallBanner = AddLabel(*wallHit, "", 44);
    wallBanner->bold = true;
    // Has to start inactive: NoteImpact fills the banner only while its object is off.
    wallHit->SetActive(false);

    // The hud's Start reads the car, so the fields are filled in here, straight after the
    // component is added.
    auto* hud = canvas->AddComponent<TestTrackHud>();
    hud->wallBanner = wallBanner;
    hud->speedText = speedText;
    hud->hitText = hitText;
    hud->car = car;
    canvas->AddComponent<PlayerCarKeys>()->camera = camera;
}

}  // namespace

void BuildTestTrackScene(ScenePlan& plan) {
    plan.Step(BuildWorld);
    plan.Step([] {
        VehicleController* car = BuildCar();
        BuildCanvas(car, BuildChaseCamera(car ? &car->gameObject() : nullptr));
    });
}

}  // namespace crumple
