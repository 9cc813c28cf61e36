/*
 * Plans a map scene from its name: free-ride names go whole to BuildFreeRideScene, the rest get
 * one step that makes a canvas titled with the name.
 */
#include "game/scenes/placeholder_scene.h"

#include "game/scenes/free_ride_scene.h"
#include "game/scenes/ui_builders.h"

namespace crumple {

void BuildPlaceholderScene(const std::string& name, ScenePlan& plan) {
    if (IsFreeRideMap(name)) {
        BuildFreeRideScene(name, plan);
        return;
    }
    plan.Step([name] {
        GameObject* canvas = GameObject::Create("MapCanvas");
        canvas->tag = "canvas";
        AddLabel(*GameObject::Create("Title", &canvas->transform()), name, 48);
    });
}

}  // namespace crumple
