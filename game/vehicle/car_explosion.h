#pragma once
// The explosion of a wrecked car: every body part torn off, the wheels gone, the blast
// shown, and the cars nearby thrown.
#include "platform/engine.h"

namespace crumple {

class CarExplosion : public Component {
public:
    static constexpr float radius = 15;
    static constexpr float power = 200;
    static constexpr float kUpwardsModifier = 3;
    static constexpr float kHeavyMass = 1000;

    Ref<GameObject> explosionFX;

    void Detonation();
};

}  // namespace crumple
