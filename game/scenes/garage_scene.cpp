#include "game/scenes/garage_scene.h"

#include "game/garage/garage_canvas.h"
#include "game/scenes/ui_builders.h"

namespace crumple {

void BuildGarageScene(ScenePlan& plan) {
    plan.Step([] {
        GameObject* canvas = GameObject::Create("GarageCanvas");
        canvas->tag = "canvas";
        canvas->AddComponent<GarageCanvas>();
        AddLabel(*GameObject::Create("Title", &canvas->transform()), "Garage", 48);
    });
}

}  // namespace crumple
