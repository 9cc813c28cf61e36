/*
 * Fills the asset catalogue with builders for the game's cars and rims. Registration stores
 * callbacks; the lookup of a car's entry and the building of its model happen when a callback
 * runs, so an unknown car name shows up then, as a logged error and a null result.
 */
#include "game/content/car_templates.h"

#include <string>

#include "game/content/car_catalog.h"
#include "game/content/car_model_builder.h"
#include "game/content/rim_models.h"
#include "game/content/map_car_templates.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_rims.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace crumple {
namespace {

GameObject* BuildCar(const std::string& name, bool netplay) {
    const CarEntry* entry = CarCatalog::Find(name);
    if (!entry) {
        Log::Error("cars: no entry for \"" + name + "\"");
        return nullptr;
    }
    CarModelOptions options;
    options.netplay = netplay;
    return BuildCarModel(*entry, options);
}

}  // namespace

void RegisterCarTemplates() {
    for (const GameConstants::CarConstants& car : GameConstants::Cars) {
        const std::string name = car.carName;
        // The builders run after this loop has moved on, so they hold their own copy of the name;
        // a captured reference would dangle.
        Assets::RegisterTemplate("GameReadyCars/" + name, [name] { return BuildCar(name, false); });
        Assets::RegisterTemplate("Netplay Vehicles/" + name + " Netplay", [name] { return BuildCar(name, true); });
    }
    for (int id = 1; id <= GameConstants::TotalRimsCount; ++id) {
        Assets::RegisterTemplate(CarRims::TemplatePath(id), [id] { return BuildRimTemplate(id); });
    }
    SpecialCarTemplates::Register();
}

}  // namespace crumple
