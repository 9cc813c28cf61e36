#pragma once
// The free ride's own behaviour once the scene runs: it gives the player's car its stunt
// counter (when the car container has not), puts the chase camera behind it and starts the
// engine. When the car is wrecked it takes the stunt display and the driving controls off the
// screen. (The car's keys and engine tone are PlayerCarKeys'.)
#include "platform/engine.h"

namespace crumple {

class CarHealth;

class FreeRideSetup : public Component {
public:
    void Start() override;
    void Update() override;

private:
    void WatchForWreck();
    CarHealth* PlayerCarHealth();
    bool wrecked_ = false;
    // The player's car and its health as last looked up.
    Ref<GameObject> healthCar_;
    Ref<CarHealth> health_;
};

}  // namespace crumple
