#include "game/scenes/garage_scene.h"

#include "game/garage/garage_canvas.h"
#include "game/scenes/ui_builders.h"
#include "game/services/scene_loader.h"

namespace crumple {

void BuildGarageScene(ScenePlan& plan) {
    plan.Step([] {
        GameObject* canvas = GameObject::Create("GarageCanvas");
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
    });
}

}  // namespace crumple
