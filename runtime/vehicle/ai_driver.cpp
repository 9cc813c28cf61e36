#include "platform/vehicle/ai_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_registry.h"
#include "platform/vehicle/waypoints.h"
#include "runtime/physics/convert.h"
#include "runtime/physics/query_filter.h"
#include "runtime/physics/records.h"
#include "runtime/physics/world.h"

namespace crumple {

namespace {

constexpr float kFullSteerAngle = 25;   // degrees off course that ask for full lock
constexpr float kStuckKmh = 3;
constexpr float kStuckSeconds = 1.5f;
constexpr float kReverseSeconds = 1.2f;
constexpr float kWideRayAngle = 30, kTightRayAngle = 8;
constexpr float kRayHeight = 0.6f;
constexpr float kAvoidKmh = 30;  // speed at which a car can still swerve round what it sees
// The obstacle rays are cast every this many fixed steps (a tenth of a second at 60 Hz): the
// verdict of what stands ahead changes slowly next to the step, and the rays were the dearest
// part of a driver.
constexpr int kRaySteps = 6;
// The drivers alive now. A new driver takes its phase from their number, which spreads the
// casts over the steps and gives a map's drivers the same phases on every load of it: a count
// kept over the whole run gave the same drive other casts after other maps, and so another course.
int gLiveDrivers = 0;

GameObject& OwnerOf(Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->gameObject() : c.gameObject();
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// How far the car is from a point: to the nearest side of its box in the physics world, so that
// a car counts as within reach as soon as any part of it is, not only its middle.
float SqrDistanceToCar(Vector3 from, const VehicleController& car) {
    Rigidbody* rb = car.rigidbody();
    const btRigidBody* body = rb && rb->record() ? rb->record()->body.get() : nullptr;
    const btBroadphaseProxy* box = body ? body->getBroadphaseHandle() : nullptr;
    if (!box) return (car.transform().position() - from).sqrMagnitude();
    Vector3 lo = phys::FromBt(box->m_aabbMin), hi = phys::FromBt(box->m_aabbMax);
    Vector3 nearest{std::clamp(from.x, lo.x, hi.x), std::clamp(from.y, lo.y, hi.y), std::clamp(from.z, lo.z, hi.z)};
    return (nearest - from).sqrMagnitude();
}

// The controls go to the car; on the player's car they stand for the player's own.
void Hand(VehicleController& car, const VehicleInput& in) {
    car.input = in;
    if (VehicleRegistry::ActivePlayerVehicle() == &car) VehicleRegistry::PlayerInput() = in;
}

}  // namespace

GameObject* AiDriver::target() const { return target_.get(); }

void AiDriver::FollowWaypoints(WaypointsContainer* route) {
    mode = Mode::FollowWaypoints;
    waypointsContainer = route;
}

void AiDriver::DriveTo(GameObject* goal) {
    mode = Mode::DriveToGoal;
    goal_ = goal;
    target_ = nullptr;
}

void AiDriver::Awake() { stepsToRays_ = gLiveDrivers++ % kRaySteps; }

void AiDriver::OnDestroy() { --gLiveDrivers; }

GameObject* AiDriver::NearestTarget() const {
    GameObject* nearest = nullptr;
    float best = detectorRadius * detectorRadius;
    Vector3 here = transform().position();
    for (VehicleController* car : VehicleRegistry::Vehicles()) {
        GameObject& owner = car->gameObject();
        if (!owner.CompareTag(targetTag) || owner.transform().IsChildOf(transform())) continue;
        float d = SqrDistanceToCar(here, *car);
        if (d <= best) {
            nearest = &owner;
            best = d;
        }
    }
    return nearest;
}

void AiDriver::FixedUpdate() {
    target_ = mode == Mode::DriveToGoal ? nullptr : NearestTarget();
    Drive(Destination());
}

Vector3 AiDriver::Destination() {
    if (mode == Mode::ChaseTarget && target_) return target_->transform().position();
    if (mode == Mode::DriveToGoal) return goal_ ? goal_->transform().position() : transform().position();
    WaypointsContainer* route = waypointsContainer.get();
    auto points = route ? route->waypoints() : std::vector<Transform*>{};
    if (points.empty()) return transform().position();
    int n = static_cast<int>(points.size());
    currentWaypoint = ((currentWaypoint % n) + n) % n;
    Vector3 here = transform().position();
    if (Flat(points[static_cast<std::size_t>(currentWaypoint)]->position() - here).magnitude() < waypointReachDistance) {
        currentWaypoint = (currentWaypoint + 1) % n;
    }
    return points[static_cast<std::size_t>(currentWaypoint)]->position();
}

float AiDriver::AvoidObstacles(float& ahead) const {
    ahead = 0;
    auto* car = GetComponent<VehicleController>();
    Rigidbody* rb = car ? car->rigidbody() : nullptr;
    if (!rb || !rb->record()->body) return 0;
    phys::QueryFilter filter{Physics::kDefaultRaycastLayers & ~Layers::Mask(Layers::kCarParts), false,
                             rb->record()->body.get()};
    btCollisionWorld& world = PhysicsWorld::Get().dynamics();
    Vector3 origin = transform().position() + transform().up() * kRayHeight;
    // Faster cars look further ahead, so that they have room to swerve.
    float reach = std::max(1.0f, car->speed() / kAvoidKmh);
    // How close a ray's hit is: 0 for nothing within its length, 1 at the bumper.
    auto probe = [&](float angle, float length) {
        if (length <= 0) return 0.0f;
        length *= reach;
        Vector3 dir = Quaternion::AngleAxis(angle, transform().up()) * transform().forward();
        RaycastHit hit;
        if (!phys::CastRay(world, origin, dir, length, filter, hit)) return 0.0f;
        if (hit.normal.y > 0.7f) return 0.0f;  // ground or a ramp, not an obstacle
        // What it is after is no obstacle: it drives into it.
        GameObject* after = mode == Mode::DriveToGoal ? goal_.get() : target_.get();
        if (after && OwnerOf(*hit.collider).transform().IsChildOf(after->transform())) return 0.0f;
        return 1 - hit.distance / length;
    };
    float left = probe(-kTightRayAngle, tightRayLength) + 0.6f * probe(-kWideRayAngle, wideRayLength);
    float right = probe(kTightRayAngle, tightRayLength) + 0.6f * probe(kWideRayAngle, wideRayLength);
    ahead = probe(0, tightRayLength);
    float avoid = left - right;  // away from the more blocked side; right is positive
    // Something dead ahead: turn to the freer side, to the right when both are alike.
    if (ahead > 0) avoid += (avoid < 0 ? -1.0f : 1.0f) * (0.5f + ahead);
    return std::clamp(avoid, -1.0f, 1.0f);
}

void AiDriver::Drive(Vector3 destination) {
    auto* car = GetComponent<VehicleController>();
    if (!car) return;
    float dt = Time::fixedDeltaTime();
    VehicleInput in;
    Vector3 local = transform().InverseTransformPoint(destination);
    if (Flat(local).magnitude() < 1) {  // nowhere to go
        in.brake = car->forwardSpeed() > 1 ? 1.0f : 0.0f;
        Hand(*car, in);
        return;
    }
    float angle = std::atan2(local.x, local.z) * kRad2Deg;
    if (--stepsToRays_ < 0) {
        stepsToRays_ = kRaySteps - 1;
        avoid_ = AvoidObstacles(ahead_);
    }
    float ahead = ahead_;
    in.steer = std::clamp(angle / kFullSteerAngle + avoid_, -1.0f, 1.0f);
    float speed = car->speed();
    // Ease off for sharp turns at speed, so the car makes its corners.
    float turn = std::clamp(std::fabs(angle) / 90, 0.0f, 1.0f);
    in.throttle = speed > 40 ? 1 - 0.7f * turn : 1;
    // Something close ahead: slow down to get round it.
    if (ahead > 0.3f && speed > kAvoidKmh) {
        in.throttle = 0;
        in.brake = ahead;
    }
    if (limitSpeed && speed > maximumSpeed) {
        in.throttle = 0;
        if (speed > maximumSpeed + 5) in.brake = 1;
    }
    // A car that makes no way though it tries backs off for a moment, steering the other way.
    if (reverseTime_ > 0) {
        reverseTime_ -= dt;
        in.throttle = 0;
        in.brake = 1;
        in.steer = -in.steer;
    } else if (in.throttle > 0 && speed < kStuckKmh && car->engineRunning() && car->canControl) {
        stuckTime_ += dt;
        if (stuckTime_ > kStuckSeconds) {
            stuckTime_ = 0;
            reverseTime_ = kReverseSeconds;
        }
    } else {
        stuckTime_ = 0;
    }
    Hand(*car, in);
}

}  // namespace crumple
