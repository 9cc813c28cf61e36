#pragma once
// Turns the sky dome about its own forward axis, speed degrees a second of game time.
#include "platform/engine.h"

namespace crumple {

class SkyRotate : public Component {
public:
    static void Describe(ComponentClass<SkyRotate>& c);
    float speed = 0;  // degrees per second

    void Update() override;
};

}  // namespace crumple
