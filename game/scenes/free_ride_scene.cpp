#include "game/scenes/free_ride_scene.h"

#include <array>
#include <memory>

#include "game/scenes/free_ride_scene_hud.h"
#include "game/scenes/free_ride_scene_setup.h"
#include "game/scenes/player_car_keys.h"
#include "game/scenes/scenery.h"
#include "game/vehicle/car_container.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

struct MapLook {
    const char* name;
    Color ground;
    Color ramp;
};

constexpr std::array<MapLook, 4> kMaps{{
    {"NEWFREEMODE", Color(0.35f, 0.4f, 0.35f), Color(0.8f, 0.55f, 0.2f)},
    {"FREEMODE_INDUSTRIAL", Color(0.4f, 0.38f, 0.34f), Color(0.75f, 0.7f, 0.2f)},
    {"City", Color(0.3f, 0.3f, 0.33f), Color(0.2f, 0.5f, 0.8f)},
    {"CRASHARENA1", Color(0.5f, 0.42f, 0.3f), Color(0.8f, 0.3f, 0.2f)},
}};

const MapLook& LookOf(const std::string& name) {
    for (const MapLook& look : kMaps) {
        if (name == look.name) return look;
    }
    return kMaps[0];
}

void BuildWorld(const MapLook& map) {
    BuildSun();
    BuildGround(600, map.ground, Color(map.ground.r * 0.85f, map.ground.g * 0.85f, map.ground.b * 0.85f), 30);

    // Ramps rise 15 degrees away from the start: one straight ahead (its wall behind it makes
    // the crash run), one to each side for jumps in open ground.
    auto rampLook = Paint("Ramp", map.ramp);
    BuildBlock("Ramp", {0, 1.2f, 40}, {8, 0.5f, 20}, rampLook, Quaternion::Euler(-15, 0, 0));
    BuildBlock("RampLeft", {-80, 1.2f, 20}, {8, 0.5f, 20}, rampLook, Quaternion::Euler(-15, 0, 0));
    BuildBlock("RampRight", {80, 1.2f, -40}, {8, 0.5f, 20}, rampLook, Quaternion::Euler(15, 0, 0));
    auto wallLook = Paint("Wall", Color(0.6f, 0.6f, 0.65f));
    // Walls carry the tag that throws the driver out of a car hitting them.
    for (GameObject* wall : {BuildBlock("Wall", {0, 6, 85}, {30, 12, 1}, wallLook),
                             BuildBlock("WallNorth", {0, 2, 200}, {400, 4, 1}, wallLook),
                             BuildBlock("WallSouth", {0, 2, -200}, {400, 4, 1}, wallLook),
                             BuildBlock("WallWest", {-200, 2, 0}, {1, 4, 400}, wallLook),
                             BuildBlock("WallEast", {200, 2, 0}, {1, 4, 400}, wallLook)}) {
        wall->tag = "wall";
    }
}

// The car container builds the player's car when the scene starts, at its own place.
void BuildCarContainer(FollowCamera* camera) {
    GameObject* holder = GameObject::Create("CarContainer");
    holder->transform().localPosition = {0, 0.6f, 0};
    auto* container = holder->AddComponent<CarContainer>();
    container->cameraController = camera;
    container->AddScoreCounter = true;
}

}  // namespace

bool IsFreeRideMap(const std::string& name) {
    for (const MapLook& look : kMaps) {
        if (name == look.name) return true;
    }
    return false;
}

void BuildFreeRideScene(const std::string& name, ScenePlan& plan) {
    plan.Step([name] { BuildWorld(LookOf(name)); });
    plan.Step([] {
        FollowCamera* camera = BuildChaseCamera();
        BuildCarContainer(camera);
        auto* setup = GameObject::Create("FreeRide")->AddComponent<FreeRideSetup>();
        setup->gameObject().AddComponent<PlayerCarKeys>()->camera = camera;
        BuildPlayScreen();
    });
}

}  // namespace crumple
