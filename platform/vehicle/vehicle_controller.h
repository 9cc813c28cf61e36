#pragma once
// The car controller: a raycast vehicle on the car's Rigidbody with an arcade drive model.
//
// The car object carries a Rigidbody, its body colliders and this component; its wheels are
// VehicleWheel components on child objects. Each physics step the controller reads its
// input (the shared player input when it is the active player vehicle, else `input`),
// drives, brakes and steers the wheels, keeps the car steady in the air, refreshes the
// drifting and airborne flags, and batches the impacts of its collisions into impact
// events (see below).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/listeners.h"
#include "platform/physics/collision.h"
#include "platform/vehicle/vehicle_input.h"
#include "platform/vehicle/vehicle_wheel.h"

namespace crumple {

class Rigidbody;
struct VehicleRecord;

enum class DriveWheels { Front, Rear, All };

class VehicleController : public Component {
public:
    VehicleController();
    ~VehicleController() override;

    // Engine and drive.
    float maximumSpeed = 150;         // km/h; the engine pulls no further
    float maximumReverseSpeed = 40;   // km/h
    float engineTorque = 2000;        // N·m shared by the driven wheels
    float finalDriveRatio = 2;        // wheel torque per engine torque
    float brakeForce = 6000;          // N per wheel at full brake
    float handbrakeForce = 8000;      // N per rear wheel
    DriveWheels driveWheels = DriveWheels::All;

    // Nitro: used while held (and the engine pulls), refilled while not held.
    float nitroAmount = 100;
    float nitroCapacity = 100;
    float nitroConsumption = 25;  // per second
    float nitroRefill = 5;        // per second
    float nitroBoost = 1.6f;      // engine force factor
    float nitroSpeedBoost = 1.2f;  // maximum speed factor

    // Steering: the angle narrows from steerAngle at rest to highSpeedSteerAngle at
    // highSpeedSteerAngleAtSpeed and above.
    float steerAngle = 30;                    // degrees
    float highSpeedSteerAngle = 12;           // degrees
    float highSpeedSteerAngleAtSpeed = 120;   // km/h
    float steeringSpeed = 5;                  // full lock per second, in multiples of the angle

    // Grip and stability.
    float frontGrip = 2.4f;         // tyre friction
    float rearGrip = 2.2f;
    float handbrakeGrip = 0.35f;    // rear grip factor with the handbrake on
    float downForce = 1.5f;         // N per (m/s)^2 on the ground
    bool enableDownForce = false;   // eight times the down force, on the ground or not
    float airStabilization = 4;     // how firmly the car levels itself in the air
    float driftSlip = 2.5f;         // rear sideways speed (m/s) that counts as drifting

    // Customisation per axle.
    void SetSuspensionDistance(Axle axle, float metres);
    float SuspensionDistance(Axle axle) const;
    void SetSuspensionSpringForce(Axle axle, float newtonsPerMetre);
    float SuspensionSpringForce(Axle axle) const;
    void SetCamber(Axle axle, float degrees);
    float Camber(Axle axle) const;

    // Control.
    bool canControl = true;  // without control the car gets no input (it coasts)
    VehicleInput input;      // used when this is not the active player vehicle
    bool lowBeamHeadlightsOn = false;
    void StartEngine() { engineRunning_ = true; }
    void KillEngine() { engineRunning_ = false; }
    bool engineRunning() const { return engineRunning_; }

    // State as of the last physics step.
    float speed() const;         // km/h, whatever the direction
    float forwardSpeed() const;  // km/h, negative when reversing
    bool isDrifting() const { return drifting_; }
    bool isAirborne() const { return airborne_; }          // no wheel on the ground
    bool bodyInContact() const { return bodyInContact_; }  // the body touched something at the last step
    bool nitroActive() const { return nitroActive_; }
    float currentSteerAngle() const { return steer_; }  // degrees, right positive
    const std::vector<VehicleWheel*>& wheels() const { return wheels_; }
    Rigidbody* rigidbody() const;

    // Manual reset: stops the car, sets it upright on its heading and 3 units higher.
    // Refused (false) during the cooldown that follows each reset.
    float resetCooldown = 3;  // seconds of game time
    bool ResetVehicle();
    bool resetOnCooldown() const;
    void StartResetCooldown();

    // Impact events. On entering and while staying in contact, each contact point whose
    // closing speed along the normal exceeds impactThreeshold counts (on first contact also
    // any point when the collision's relative speed exceeds impactMinSpeed); a collision
    // with counted points adds the mean of those points and its relative velocity, in the
    // car's local frame, to running sums. After each step, once impactInterval has passed
    // since the last report, the sums become the averages below and the handlers run; the
    // next report waits impactInterval, varied at random by up to ±impactIntervalRandom
    // of it.
    float impactThreeshold = 0.6f;
    float impactInterval = 0.2f;
    float impactIntervalRandom = 0.4f;
    float impactMinSpeed = 2;
    Vector3 impactLocalPosition() const { return impactPosition_; }
    Vector3 impactLocalVelocity() const { return impactVelocity_; }  // the other's minus ours
    // The collision this car most recently entered, and its own speed (whole km/h, before
    // the step of the hit) at that moment.
    const Collision& lastCollision() const { return lastCollision_; }
    int speedOnEnterCollision() const { return speedOnEnterCollision_; }
    int AddImpactListener(std::function<void()> handler);
    void RemoveImpactListener(int id);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void CollectWheels();
    void BeforeStep(float dt);
    void AfterStep(float dt);
    void Gather(const Collision& collision, bool first);
    void Report(double now);
    void BumpStops(float mass, float dt);
    void Drive(const VehicleInput& in, float dt);
    void Stabilise(float dt);
    void ReadWheels();
    void PlaceWheelModels();

    std::unique_ptr<VehicleRecord> record_;
    std::vector<VehicleWheel*> wheels_;
    std::uint64_t wheelsRevision_ = 0;  // the hierarchy revision wheels_ was collected at
    struct AxleSetup {
        float suspensionDistance = 0.2f;
        float springForce = 35000;
        float camber = 0;
    };
    AxleSetup axles_[2];
    bool engineRunning_ = false;
    bool drifting_ = false, airborne_ = true, nitroActive_ = false;
    bool bodyInContact_ = false, contactThisStep_ = false;
    float steer_ = 0;
    float speedBeforeStep_ = 0;
    // The chassis's motion over the last step; the body's velocity itself carries the
    // suspension's push that the next step's gravity takes back.
    Vector3 stepVelocity_{};
    Vector3 comBeforeStep_{};
    double resetReadyAt_ = -1;

    Vector3 impactPosition_{}, impactVelocity_{};
    Vector3 sumPosition_{}, sumVelocity_{};
    int impactCount_ = 0;
    double nextImpactAt_ = 0;
    Collision lastCollision_;
    int speedOnEnterCollision_ = 0;
    Listeners<> impactListeners_;
};

}  // namespace crumple
