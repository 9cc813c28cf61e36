#pragma once
// The driver figures of a car. CarManeken names the seated figure (Maneken) and the ragdoll
// thrown out on a wall hit (EjectManeken); CarManekenLoad shows its figures when the scene
// starts, so a car built hidden (the garage's display cars) shows them only once live.
#include <vector>

#include "platform/engine.h"

namespace crumple {

class CarManeken : public Component {
public:
    Ref<GameObject> Maneken;
    Ref<GameObject> EjectManeken;

    // On creation this makes sure the car carries an EjectableManeken (the ejection on wall
    // hits), adding one for these two figures when it has none.
    void Awake() override;
};

class CarManekenLoad : public Component {
public:
    std::vector<Ref<GameObject>> Manekens;

    void Start() override;
};

}  // namespace crumple
