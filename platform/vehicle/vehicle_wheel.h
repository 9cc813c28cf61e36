#pragma once
// One wheel of a car: a child object of the car placed where the suspension is mounted.
// The wheel hangs below that point by up to the axle's suspension distance. Deactivating
// the wheel's object takes the wheel off the car; its radius may change at any time.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class GameObject;

enum class Axle { Front, Rear };

class VehicleWheel : public Component {
public:
    Axle axle = Axle::Front;
    float radius = 0.35f;
    // The visible wheel; the car moves and turns it each step (spin, steering, suspension,
    // camber). Optional.
    Ref<GameObject> model;
    // A front wheel shown turned in the garage: while on, the wheel is steered by
    // previewSteerAngle degrees (right positive) whatever the driver does.
    bool previewSteering = false;
    float previewSteerAngle = 0;

    // As of the last physics step.
    bool isGrounded() const { return grounded_; }
    Vector3 contactPoint() const { return contactPoint_; }
    // Sideways speed of the tyre over the ground, m/s (0 off the ground).
    float sidewaysSlip() const { return sidewaysSlip_; }
    // Suspension length now, from the mount to the wheel centre.
    float suspensionLength() const { return suspensionLength_; }

private:
    friend class VehicleController;
    bool grounded_ = false;
    Vector3 contactPoint_{};
    float sidewaysSlip_ = 0;
    float suspensionLength_ = 0;
};

}  // namespace crumple
