// The controller's work in each physics step: before it, build or refresh the raycast
// vehicle and apply the driver's input; after it, read the wheels and place their models.
#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_registry.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"
#include "runtime/vehicle/drive_model.h"
#include "runtime/vehicle/vehicle_record.h"

namespace crumple {
namespace {

using phys::FromBt;
using phys::ToBt;

constexpr float kRollInfluence = 0.1f;       // side forces act low, so the car leans little
constexpr float kCompressionDamping = 0.4f;  // shares of critical damping
constexpr float kReboundDamping = 0.6f;
constexpr float kRollingResistance = 150;    // N per wheel when coasting
constexpr float kBoostedDownForce = 8;
constexpr float kDriftMinKmh = 10;

btRigidBody* ChassisOf(const Rigidbody* rb) {
    return rb && rb->record()->inWorld ? rb->record()->body.get() : nullptr;
}

bool Driven(DriveWheels drive, Axle axle) {
    return drive == DriveWheels::All || (drive == DriveWheels::Front) == (axle == Axle::Front);
}

}  // namespace

void VehicleController::BeforeStep(float dt) {
    // Wheels come and go with parts torn off and put back; the tree says when.
    if (wheelsRevision_ != Transform::hierarchyRevision()) CollectWheels();
    Rigidbody* rb = rigidbody();
    btRigidBody* chassis = ChassisOf(rb);
    VehicleRecord& r = *record_;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (chassis != r.chassis || wheels_.size() != r.wheelCount) {
        if (r.vehicle) world.dynamics().removeAction(r.vehicle.get());
        r.vehicle.reset();
        r.raycaster.reset();
        r.chassis = chassis;
        r.wheelCount = wheels_.size();
        if (!chassis) return;
        r.raycaster = std::make_unique<WheelRaycaster>(world.dynamics(), *chassis);
        btRaycastVehicle::btVehicleTuning tuning;
        r.vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, r.raycaster.get());
        r.vehicle->setCoordinateSystem(0, 1, 2);
        for (std::size_t i = 0; i < wheels_.size(); ++i) {
            r.vehicle->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f, 0.35f,
                                tuning, wheels_[i]->axle == Axle::Front);
        }
        world.dynamics().addAction(r.vehicle.get());
        chassis->setActivationState(DISABLE_DEACTIVATION);
    }
    if (!chassis) return;

    // The wheels as they stand now: mounts follow the centre of mass, hidden wheels lift off.
    float mass = rb->mass > 0 ? rb->mass : 1;
    Vector3 com = rb->record()->com;
    Quaternion toBody = transform().rotation().Inverse();
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        VehicleWheel& wheel = *wheels_[i];
        const AxleSetup& axle = axles_[wheel.axle == Axle::Front ? 0 : 1];
        btWheelInfo& info = r.vehicle->getWheelInfo(static_cast<int>(i));
        Vector3 mount = toBody * (wheel.transform().position() - transform().position()) - com;
        bool on = wheel.gameObject().activeInHierarchy() && wheel.enabled();
        info.m_chassisConnectionPointCS = ToBt(mount);
        info.m_wheelsRadius = on ? std::max(wheel.radius, 0.01f) : 0.001f;
        info.m_suspensionRestLength1 = on ? axle.suspensionDistance : 0;
        info.m_maxSuspensionTravelCm = axle.suspensionDistance * 100;
        // Bullet's suspension works per unit of chassis mass.
        float stiffness = axle.springForce / mass;
        info.m_suspensionStiffness = stiffness;
        info.m_wheelsDampingCompression = kCompressionDamping * std::sqrt(stiffness);
        info.m_wheelsDampingRelaxation = kReboundDamping * std::sqrt(stiffness);
        info.m_maxSuspensionForce = mass * 100;
        info.m_rollInfluence = kRollInfluence;
    }
    BumpStops(mass, dt);
    // What the last finished step touched holds through this one, whatever order the
    // components that ask run in; this step's contacts gather afresh.
    bodyInContact_ = contactThisStep_;
    contactThisStep_ = false;
    speedBeforeStep_ = speed();
    comBeforeStep_ = FromBt(chassis->getCenterOfMassPosition());
    VehicleInput in = VehicleRegistry::ActivePlayerVehicle() == this ? VehicleRegistry::PlayerInput() : input;
    if (!canControl) in = {};
    Drive(in, dt);
    Stabilise(dt);
}

// A corner whose suspension would close past full compression within this step is stopped
// there, as a bump stop would stop it. Checking only once it is fully compressed comes a step
// late: a car landing at 9 m/s closes 18 cm in a step, about the whole travel, and would drive
// its body into the ground.
void VehicleController::BumpStops(float mass, float dt) {
    btRaycastVehicle& v = *record_->vehicle;
    btRigidBody& body = *record_->chassis;
    float share = mass / static_cast<float>(std::max<std::size_t>(wheels_.size(), 1));
    for (int i = 0; i < v.getNumWheels(); ++i) {
        const btWheelInfo& info = v.getWheelInfo(i);
        const auto& ray = info.m_raycastInfo;
        // Read from the wheel: placing the wheel models clears Bullet's contact flag.
        if (!wheels_[static_cast<std::size_t>(i)]->isGrounded()) continue;
        float shortest = info.getSuspensionRestLength() - info.m_maxSuspensionTravelCm * 0.01f;
        btVector3 arm = ray.m_hardPointWS - body.getCenterOfMassPosition();
        float closing = body.getVelocityInLocalPoint(arm).dot(ray.m_contactNormalWS);
        float allowed = std::min(0.0f, (shortest - ray.m_suspensionLength) / dt);
        if (closing < allowed) body.applyImpulse(ray.m_contactNormalWS * ((allowed - closing) * share), arm);
    }
}

void VehicleController::Drive(const VehicleInput& in, float dt) {
    btRaycastVehicle& v = *record_->vehicle;
    float kmh = forwardSpeed();

    float limit = drive::SteerLimit(steerAngle, highSpeedSteerAngle, highSpeedSteerAngleAtSpeed, kmh);
    float target = std::clamp(in.steer, -1.0f, 1.0f) * limit;
    steer_ = Mathf::MoveTowards(steer_, target, steeringSpeed * std::max(limit, 1.0f) * dt);

    drive::Pedals pedals = drive::ResolvePedals(in, kmh);
    if (!engineRunning_) pedals.drive = 0;
    drive::Nitro nitro = drive::UpdateNitro(nitroAmount, nitroCapacity, in.nitro, pedals.drive > 0,
                                            nitroConsumption, nitroRefill, dt);
    nitroAmount = nitro.amount;
    nitroActive_ = nitro.active;

    float top = pedals.drive >= 0 ? maximumSpeed * (nitroActive_ ? nitroSpeedBoost : 1) : maximumReverseSpeed;
    float pull = drive::Pull(pedals.drive >= 0 ? kmh : -kmh, top);
    float radiusSum = 0;
    int driven = 0;
    for (VehicleWheel* w : wheels_) {
        if (Driven(driveWheels, w->axle)) {
            radiusSum += std::max(w->radius, 0.01f);
            ++driven;
        }
    }
    float total = driven ? engineTorque * finalDriveRatio / (radiusSum / driven) * pedals.drive * pull : 0;
    if (nitroActive_) total *= nitroBoost;

    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        int index = static_cast<int>(i);
        bool front = wheels_[i]->axle == Axle::Front;
        bool locked = in.handbrake && !front;
        float force = Driven(driveWheels, wheels_[i]->axle) && !locked ? total / driven : 0;
        float brake = pedals.brake * brakeForce;
        if (locked) brake = std::max(brake, handbrakeForce);
        if (force == 0 && brake == 0) brake = kRollingResistance;
        v.applyEngineForce(force, index);
        v.setBrake(brake * dt, index);  // Bullet caps the braking impulse of a step
        float steer = !front ? 0 : wheels_[i]->previewSteering ? wheels_[i]->previewSteerAngle : steer_;
        v.setSteeringValue(steer * kDeg2Rad, index);
        v.getWheelInfo(index).m_frictionSlip = front ? frontGrip : rearGrip * (in.handbrake ? handbrakeGrip : 1);
    }
}

void VehicleController::Stabilise(float dt) {
    btRigidBody& body = *record_->chassis;
    btVector3 velocity = body.getLinearVelocity();
    float v2 = velocity.length2();
    btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
    float boost = enableDownForce ? kBoostedDownForce : 1;
    if (!airborne_) body.applyCentralForce(-up * (downForce * boost * v2));
    else if (enableDownForce) body.applyCentralForce(btVector3(0, -1, 0) * (downForce * boost * v2));
    if (!airborne_) return;
    // In the air: level pitch and roll towards upright and damp their spin; yaw stays free.
    btVector3 worldUp(0, 1, 0);
    btVector3 w = body.getAngularVelocity();
    btVector3 tilt = up.cross(worldUp);
    btVector3 spin = w - worldUp * w.dot(worldUp);
    body.setAngularVelocity(w + (tilt * airStabilization - spin * (airStabilization * 0.5f)) * dt);
}

void VehicleController::AfterStep(float dt) {
    VehicleRecord& r = *record_;
    if (!r.vehicle) return;
    stepVelocity_ = (FromBt(r.chassis->getCenterOfMassPosition()) - comBeforeStep_) / dt;
    ReadWheels();
    PlaceWheelModels();
    Report(Time::fixedTime() + Time::fixedDeltaTime());
}

void VehicleController::ReadWheels() {
    btRaycastVehicle& v = *record_->vehicle;
    const btRigidBody& body = *record_->chassis;
    bool anyGrounded = false;
    float rearSlip = 0;
    int rearGrounded = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        const btWheelInfo& info = v.getWheelInfo(static_cast<int>(i));
        VehicleWheel& wheel = *wheels_[i];
        wheel.grounded_ = info.m_raycastInfo.m_isInContact && wheel.gameObject().activeInHierarchy();
        wheel.suspensionLength_ = info.m_raycastInfo.m_suspensionLength;
        wheel.contactPoint_ = wheel.grounded_ ? FromBt(info.m_raycastInfo.m_contactPointWS) : Vector3{};
        wheel.sidewaysSlip_ = 0;
        if (!wheel.grounded_) continue;
        anyGrounded = true;
        btVector3 at = info.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition();
        wheel.sidewaysSlip_ = std::fabs(body.getVelocityInLocalPoint(at).dot(info.m_raycastInfo.m_wheelAxleWS));
        if (wheel.axle == Axle::Rear) {
            rearSlip += wheel.sidewaysSlip_;
            ++rearGrounded;
        }
    }
    airborne_ = !anyGrounded;
    drifting_ = rearGrounded > 0 && rearSlip / rearGrounded > driftSlip && speed() > kDriftMinKmh;
}

void VehicleController::PlaceWheelModels() {
    btRaycastVehicle& v = *record_->vehicle;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        GameObject* model = wheels_[i]->model.get();
        if (!model) continue;
        int index = static_cast<int>(i);
        v.updateWheelTransform(index, false);
        const btTransform& pose = v.getWheelTransformWS(index);
        const AxleSetup& axle = axles_[wheels_[i]->axle == Axle::Front ? 0 : 1];
        // Negative camber leans the top of the wheel in towards the car.
        Vector3 mount = transform().InverseTransformPoint(wheels_[i]->transform().position());
        float lean = mount.x < 0 ? axle.camber : -axle.camber;
        Quaternion camber = Quaternion::AngleAxis(lean, Vector3::forward());
        model->transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()) * camber);
    }
}

}  // namespace crumple
