#pragma once
// Turns a crane's jib about its own up axis, speed degrees a second of game time.
#include "platform/engine.h"

namespace crumple {

class CraneRotate : public Component {
public:
    static void Describe(ComponentClass<CraneRotate>& c);
    float speed = 0;  // degrees per second

    void Update() override;
};

}  // namespace crumple
