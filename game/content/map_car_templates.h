#pragma once
// The cars that others drive on the maps: "Police/PoliceCar" (a patrol car in its livery with a
// light bar, a siren and its driver) and "Traffic/<name>" for each of the game's cars (tagged
// "AI", painted at random as it starts, driven by the map's traffic).
#include <string>

#include "platform/engine.h"

namespace crumple {

struct SpecialCarTemplates {
    static constexpr const char* kPolice = "Police/PoliceCar";
    static constexpr const char* kPoliceModel = "E21";  // the catalogue car it is built on
    static std::string Traffic(const std::string& carName) { return "Traffic/" + carName; }

    static void Register();
};

}  // namespace crumple
