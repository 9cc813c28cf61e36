/*
 * Defines the ordered car table and a linear lookup in it by exact, case-sensitive name.
 */
#include "game/progression/game_constants.h"

#include <algorithm>

namespace crumple {

// Built during dynamic initialisation, so a static object in another source file must not read it
// in its constructor.
const std::vector<GameConstants::CarConstants> GameConstants::Cars = {
    {"L04"},   {"L06"},      {"L08"},     {"L4x4"},    {"Golf"},   {"U4x4"},
    {"U452"},  {"Tocus"},    {"Spider"},  {"Eagle"},   {"E21"},    {"Van_1"},
    {"GAZ24"}, {"Jero"},     {"Jaga"},    {"Camaro"},  {"TT"},     {"Charger"},
    {"Cayenne"}, {"GT"},     {"WORLD ROVER"}, {"JEXUS"}, {"997"},  {"C7"},
    {"HUNTER"}, {"AMGGT"},   {"Sport_4"}, {"Urys"},    {"Lambo"},  {"Veyron"},
};

std::optional<GameConstants::CarConstants> GameConstants::FindCar(std::string_view carName) {
    auto it = std::find_if(Cars.begin(), Cars.end(),
                           [&](const CarConstants& c) { return c.carName == carName; });
    if (it == Cars.end()) return std::nullopt;
    // Returns a copy, so changing the result leaves the table as it was.
    return *it;
}

}  // namespace crumple
