/*
 * Looks a part up by slot; the pointer lasts until parts changes.
 */
#include "game/vehicle/car_body.h"

namespace crumple {

const CarBodyPart* CarBody::Part(std::string_view slot) const {
    for (const CarBodyPart& p : parts) {
        if (p.slot == slot) return &p;
    }
    return nullptr;
}

}  // namespace crumple
