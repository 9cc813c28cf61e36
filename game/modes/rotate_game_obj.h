#pragma once
// Turns its object about its own axes by m_EulerAngleVelocity degrees a second of game time.
#include "platform/engine.h"

namespace crumple {

class RotateGameObj : public Component {
public:
    static void Describe(ComponentClass<RotateGameObj>& c);
    Vector3 m_EulerAngleVelocity{};  // degrees per second about x, y, z

    void Update() override;
};

}  // namespace crumple
