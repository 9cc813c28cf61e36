/*
 * Hands a car's seated and thrown driver figures to an ejection component it adds when none is
 * present, and activates listed figures on start.
 */
#include "game/vehicle/car_maneken.h"

#include "game/vehicle/ejectable_maneken.h"

namespace crumple {

void CarManeken::Awake() {
    if (GetComponent<EjectableManeken>()) return;
    auto* eject = gameObject().AddComponent<EjectableManeken>();
    eject->driver = Maneken;
    eject->ejectedDriver = EjectManeken;
}

void CarManekenLoad::Start() {
    for (const Ref<GameObject>& figure : Manekens) {
        if (figure) figure->SetActive(true);
    }
}

}  // namespace crumple
