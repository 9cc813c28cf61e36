#include "game/vehicle/car_maneken.h"

namespace crumple {

void CarManekenLoad::Start() {
    for (const Ref<GameObject>& figure : Manekens) {
        if (figure) figure->SetActive(true);
    }
}

}  // namespace crumple
