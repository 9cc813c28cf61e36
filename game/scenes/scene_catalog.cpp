/*
 * Lists the scene names in build-index order and registers each with the SceneManager. RegisterAll
 * walks Names(), takes the position as the index and picks a builder: three scenes have their own,
 * the others share BuildPlaceholderScene.
 */
#include "game/scenes/scene_catalog.h"

#include "game/content/car_templates.h"
#include "game/scenes/garage_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/placeholder_scene.h"
#include "game/scenes/test_track_scene.h"
#include "platform/engine.h"

namespace crumple {

const std::vector<std::string>& SceneCatalog::Names() {
    // The position is the build index: "Loading" is 0, "Garage" 1, "TestTrack" 19. Inserting a
    // name in the middle shifts the index of those after it.
    static const std::vector<std::string> names = {
        "Loading",        "Garage",          "NEWFREEMODE",      "FREEMODE_INDUSTRIAL",
        "CRASHARENA1",    "City",            "DerbyAirport",     "DerbyBombsAway",
        "DerbyDesert",    "DerbyDockyard",   "DerbyDockyard2",   "DerbyDockyard3",
        "DerbyHummers",   "DerbyIndustrial", "DerbyIndustrial2", "DerbyStadium",
        "DerbyStadium2",  "DerbyWhirlpool",  "DerbyWhirlpool2", "TestTrack",
    };
    return names;
}

void SceneCatalog::RegisterAll() {
    // Scene builders such as the test track's instantiate cars from these templates, so they are
    // registered ahead of the scenes.
    RegisterCarTemplates();
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        SceneBuilder builder;
        if (name == "Loading") {
            builder = BuildLoadingScene;
        } else if (name == "Garage") {
            builder = BuildGarageScene;
        } else if (name == "TestTrack") {
            builder = BuildTestTrackScene;
        } else {
            // The lambda keeps its own copy of the name, which is how one function serves many
            // maps.
            builder = [name](ScenePlan& plan) { BuildPlaceholderScene(name, plan); };
        }
        SceneManager::RegisterScene(name, static_cast<int>(i), std::move(builder));
    }
}

}  // namespace crumple
