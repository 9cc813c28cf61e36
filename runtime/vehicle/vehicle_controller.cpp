/*
 * Ties a car's life to the physics world and answers for its setup and speed. OnEnable enters the
 * car in the registry and adds listeners that run before and after each physics step; OnDisable
 * undoes both and frees the Bullet objects in the record. The speed readings come from
 * stepVelocity_, not from the rigidbody directly, so code that stops the car must clear that as
 * well.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/vehicle_registry.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/world.h"
#include "runtime/vehicle/vehicle_record.h"

namespace crumple {
namespace {

constexpr float kResetLift = 3;

int Index(Axle axle) { return axle == Axle::Front ? 0 : 1; }

}  // namespace

VehicleController::VehicleController() : record_(std::make_unique<VehicleRecord>()) {}

// Defined here because unique_ptr needs the complete VehicleRecord type to delete it.
VehicleController::~VehicleController() = default;

Rigidbody* VehicleController::rigidbody() const { return GetComponent<Rigidbody>(); }

void VehicleController::SetSuspensionDistance(Axle axle, float metres) {
    // Negative distances are held at 0, as are spring forces; camber keeps its sign.
    axles_[Index(axle)].suspensionDistance = std::max(metres, 0.0f);
}
float VehicleController::SuspensionDistance(Axle axle) const { return axles_[Index(axle)].suspensionDistance; }
void VehicleController::SetSuspensionSpringForce(Axle axle, float newtonsPerMetre) {
    axles_[Index(axle)].springForce = std::max(newtonsPerMetre, 0.0f);
}
float VehicleController::SuspensionSpringForce(Axle axle) const { return axles_[Index(axle)].springForce; }
void VehicleController::SetCamber(Axle axle, float degrees) { axles_[Index(axle)].camber = degrees; }
float VehicleController::Camber(Axle axle) const { return axles_[Index(axle)].camber; }

// Metres per second to km/h, so 10 reads as 36. Sideways and vertical motion count too and the
// result is never negative, whereas forwardSpeed goes below 0 when the car rolls backwards.
float VehicleController::speed() const { return stepVelocity_.magnitude() * 3.6f; }

float VehicleController::forwardSpeed() const {
    return Vector3::Dot(stepVelocity_, transform().forward()) * 3.6f;
}

bool VehicleController::resetOnCooldown() const { return resetReadyAt_ > Time::time(); }

void VehicleController::StartResetCooldown() { resetReadyAt_ = Time::time() + resetCooldown; }

bool VehicleController::ResetVehicle() {
    Rigidbody* rb = rigidbody();
    if (!rb || resetOnCooldown()) return false;
    auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
    Vector3 heading = flat(transform().forward());
    if (heading.sqrMagnitude() < 1e-6f) heading = flat(transform().up());  // nose straight up or down
    if (heading.sqrMagnitude() < 1e-6f) heading = Vector3::forward();
    // Both velocities are cleared so that the car does not carry its old motion or spin into the
    // new pose.
    rb->setVelocity({});
    rb->setAngularVelocity({});
    transform().SetPositionAndRotation(transform().position() + Vector3::up() * kResetLift,
                                       Quaternion::LookRotation(heading.normalized(), Vector3::up()));
    rb->setPosition(transform().position());
    steer_ = 0;
    // Makes speed() and forwardSpeed() read 0 at once.
    stepVelocity_ = {};
    StartResetCooldown();
    return true;
}

void VehicleController::Awake() { CollectWheels(); }

void VehicleController::OnEnable() {
    VehicleRegistry::Enabled(*this);
    PhysicsWorld& world = PhysicsWorld::Get();
    record_->preStep = world.AddPreStepListener([this](float dt) { BeforeStep(dt); });
    record_->postStep = world.AddPostStepListener([this](float dt) { AfterStep(dt); });
}

void VehicleController::Start() {
    // Cars tagged "AI" never claim the player's place here, even with automatic registration on.
    if (VehicleRegistry::autoRegisterPlayerVehicles() && !gameObject().CompareTag("AI")) {
        VehicleRegistry::SetActivePlayerVehicle(this);
    }
}

void VehicleController::OnDisable() {
    VehicleRegistry::Disabled(*this);
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (!world) return;
    world->RemoveListener(record_->preStep);
    world->RemoveListener(record_->postStep);
    // The world holds a plain pointer to the action and calls it on each step, so it must be
    // removed before the vehicle is freed.
    if (record_->vehicle) world->dynamics().removeAction(record_->vehicle.get());
    record_->vehicle.reset();
    record_->raycaster.reset();
    record_->chassis = nullptr;
}

void VehicleController::OnDestroy() {
    if (VehicleRegistry::ActivePlayerVehicle() == this) VehicleRegistry::SetActivePlayerVehicle(nullptr);
}

void VehicleController::CollectWheels() {
    wheels_ = gameObject().GetComponentsInChildren<VehicleWheel>(true);
    // Kept beside the list so that a later comparison can tell whether the hierarchy has changed
    // since the wheels were gathered.
    wheelsRevision_ = Transform::hierarchyRevision();
}

}  // namespace crumple
