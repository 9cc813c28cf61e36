/*
 * Writes the car's speed to a text on each fixed step, looking up the player's controller whenever
 * it holds none.
 */
#include "game/vehicle/speedometer.h"

#include <cmath>
#include <cstdio>

#include "game/vehicle/car_container.h"
#include "platform/engine/component_class.h"

namespace crumple {

std::string Speedometer::Format(float speedKmh) {
    char buf[16];
    // The sign is dropped, so reversing at -6.6 shows "007"; speeds of 1000 and above simply take
    // more digits.
    std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(std::lround(std::fabs(speedKmh))));
    return buf;
}

void Speedometer::FixedUpdate() {
    if (!controllerV3) controllerV3 = CarContainer::PlayerController();
    if (controllerV3 && speedText) speedText->text = Format(controllerV3->speed());
}

void Speedometer::Describe(ComponentClass<Speedometer>& c) {
    c.Field("speedText", &Speedometer::speedText);
}

}  // namespace crumple
