#pragma once
// A hinge between the body on this object and a connected body (or the world when none):
// they may only turn about one axis, within limits when limits are used. A joint whose
// constraint force passes breakForce breaks: OnJointBreak(breakForce) is called on the
// components of this object and the joint is removed.
#include <limits>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class Rigidbody;
struct JointRecord;

struct JointLimits {
    float min = 0;          // degrees
    float max = 0;          // degrees
    float bounciness = 0;   // 0..1, how much of the speed survives hitting a limit
    float bounceMinVelocity = 0.2f;  // deg/s below which a limit does not bounce
};

class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    Ref<Rigidbody> connectedBody;   // empty: the world
    Vector3 anchor{};               // in this object's local frame
    Vector3 axis{1, 0, 0};          // in this object's local frame
    bool useLimits = false;
    JointLimits limits;
    float breakForce = std::numeric_limits<float>::infinity();   // newtons
    float breakTorque = std::numeric_limits<float>::infinity();  // newton-metres

    // Angle about the axis from where the joint was made, degrees.
    float angle() const;

    void OnEnable() override;
    void OnDisable() override;

    JointRecord* record() const { return record_.get(); }

private:
    std::unique_ptr<JointRecord> record_;
};

}  // namespace crumple
