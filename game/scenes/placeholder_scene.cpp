#include "game/scenes/placeholder_scene.h"

#include "game/scenes/ui_builders.h"

namespace crumple {

void BuildPlaceholderScene(const std::string& name, ScenePlan& plan) {
    plan.Step([name] {
        GameObject* canvas = GameObject::Create("MapCanvas");
        canvas->tag = "canvas";
        AddLabel(*GameObject::Create("Title", &canvas->transform()), name, 48);
    });
}

}  // namespace crumple
