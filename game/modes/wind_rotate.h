#pragma once
// Spins a wind turbine's rotor about its own right axis at a fixed 200 degrees a second.
#include "platform/engine.h"

namespace crumple {

class WindRotate : public Component {
public:
    static constexpr float kSpeed = 200;  // degrees per second

    void Update() override;
};

}  // namespace crumple
