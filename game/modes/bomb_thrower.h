#pragma once
// The bomb thrower of "DerbyBombsAway": every ThrowTimer seconds of game time it lobs a barrel
// from where it stands at a car picked at random among the scene's cars (wrecks included).
// It stays off until the derby's start panel switches it on.
#include <string>

#include "platform/engine.h"

namespace crumple {

class BombThrower : public Component {
public:
    static void Describe(ComponentClass<BombThrower>& c);
    static constexpr float kThrowStrength = 5;  // impulse per metre to the target

    std::string BombPrefab = "Props/Bomb";
    float time = 0;
    float ThrowTimer = 10;

    // Throws one barrel now; false when there is no car or the template makes nothing.
    bool Throw();

    void Update() override;
};

}  // namespace crumple
