#pragma once
// One detachable part of a car (bumper, hood, trunk lid, door) or a wheel. A body part is
// held rigidly on a hinge; damaged, it swings ("sway") within its limits, and damaged
// further it comes off, flies free on the loose-parts layer and is hidden on the car ten
// seconds later until a repair.
#include <limits>
#include <vector>
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace crumple {

class CrashWindow;
class DisassembleManager;

class DisassemblePart : public Component {
public:
    enum class State : int { disassembled = 0, assembled = 1, sway = 2 };

    static constexpr float kReturnDelay = 10;   // seconds off the car before it is hidden
    static constexpr float kHingeDelay = 0.15f; // real seconds before the hinge is made

    float part_health = 25;
    float originalPartHealth = 0;
    float sway_step = 20;
    Ref<DisassembleManager> _disassembleManager;
    Ref<GameObject> CarPartsParent;
    Vector3 origPosition{};
    Quaternion origRotation{};
    Ref<Rigidbody> rb;
    Ref<Collider> _collider;
    bool useJoint = true;
    Vector3 Anchor{}, Axis{};
    float MinLimit = 0, MaxLimit = 0;
    float BreakForce = std::numeric_limits<float>::infinity();
    bool useColliderOnSway = false;
    Ref<HingeJoint> hj;
    std::vector<Ref<CrashWindow>> connectedWindows;
    std::vector<Ref<GameObject>> connectedLights;
    bool _isWheel = false;
    Ref<VehicleWheel> _wheelCollider;
    float _originalWheelRadius = 0;
    State currState = State::assembled;

    void Disassemble(State state);
    void Disassemble(float damage);
    void Repair();
    void AddHingeJoint();
    void OnJointBreak(float breakForce) override;
    void DamageWheel(float) {}
    Collider* collider();
    // 0 on the car, 1 swinging, 2 off.
    int Stage() const;

    void Awake() override;
    void Start() override;

private:
    Routine MakeHinge();
    Routine ReturnToCar();
    Routine InterpolateNextStep();
    void SetSwayLimits();
    void Detach();
    void SetWindows(bool on, bool normalLook);
    void SetLights(bool on);
    Rigidbody& OwnBody();
    Rigidbody* CarBody() const;
    RoutineHandle returning_;
};

}  // namespace crumple
