#pragma once
// A turning platform that cars can stand on: its body is kinematic and weightless, and each
// physics step it turns through the body (so what touches it is pushed, not passed through).
#include "platform/engine.h"

namespace crumple {

class Rigidbody;

class RotateRigidbody : public Component {
public:
    static void Describe(ComponentClass<RotateRigidbody>& c);
    Vector3 m_EulerAngleVelocity{};  // degrees per second about x, y, z

    void Awake() override;
    void FixedUpdate() override;

private:
    Rigidbody* body_ = nullptr;
};

}  // namespace crumple
