/*
 * Lays out the garage's canvas in a single plan step: a title, a test drive button and a row with
 * one button per free-ride map. Each button ends in SceneLoader::LoadLevelByName; the map buttons
 * first record in SessionData how the ride was started.
 */
#include "game/scenes/garage_scene.h"

#include <string>

#include "game/garage/garage_canvas.h"
#include "game/progression/session_data.h"
#include "game/scenes/ui_builders.h"
#include "game/services/scene_loader.h"

namespace crumple {
namespace {

// Until the map selection window exists, the garage offers each free-ride map directly.
void AddFreeRideButtons(GameObject& canvas) {
    const char* maps[] = {"NEWFREEMODE", "FREEMODE_INDUSTRIAL", "City", "CRASHARENA1"};
    // Buttons 340 wide at steps of 360 leave gaps of 20. Four of them land at -540, -180, 180 and
    // 540, centred on the screen; a fifth would need a start of -720.
    float x = -540;
    for (const char* map : maps) {
        GameObject* button = GameObject::Create(std::string("FreeRide_") + map, &canvas.transform());
        PlaceRect(*button, {0.5f, 0}, {x, 170}, {340, 70});
        x += 360;
        // The handler keeps its own copy of the name, as it runs long after this loop has ended.
        std::string scene = map;
        AddButton(*button, "Free ride: " + scene, [scene] {
            // Set before the load begins, so the next scene finds them in place. Without
            // SessionData the load still goes ahead.
            if (SessionData::Instance) {
                SessionData::Instance->StartMission = false;
                SessionData::Instance->LastMap = SessionData::LastMapChoosePosition::Garage;
            }
            if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(scene);
        });
    }
}

}  // namespace

void BuildGarageScene(ScenePlan& plan) {
    plan.Step([] {
        GameObject* canvas = GameObject::Create("GarageCanvas");
        // The tag gets this canvas hidden during a scene change, which leaves the loading panel in
        // view.
        canvas->tag = "canvas";
        AddCanvas(*canvas);
        canvas->AddComponent<GarageCanvas>();
        GameObject* title = GameObject::Create("Title", &canvas->transform());
        PlaceRect(*title, {0.5f, 1}, {0, -40}, {600, 80});
        AddLabel(*title, "Garage", 48);
        GameObject* testDrive = GameObject::Create("TestDriveButton", &canvas->transform());
        PlaceRect(*testDrive, {0.5f, 0}, {0, 60}, {320, 80});
        AddButton(*testDrive, "Test drive", [] {
            if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("TestTrack");
        });
        AddFreeRideButtons(*canvas);
    });
}

}  // namespace crumple
