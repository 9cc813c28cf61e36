#include "platform/vehicle/ai_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_registry.h"
#include "platform/vehicle/waypoints.h"
#include "runtime/physics/query_filter.h"
#include "runtime/physics/records.h"
#include "runtime/physics/world.h"

namespace crumple {

// Tells the driver what enters and leaves its detection sphere.
class AiDetector : public Component {
public:
    explicit AiDetector(AiDriver* driver) : driver_(driver) {}
    void OnTriggerEnter(Collider& other) override {
        if (driver_) driver_->Noticed(other, true);
    }
    void OnTriggerExit(Collider& other) override {
        if (driver_) driver_->Noticed(other, false);
    }

private:
    Ref<AiDriver> driver_;
};

namespace {

constexpr float kFullSteerAngle = 25;   // degrees off course that ask for full lock
constexpr float kStuckKmh = 3;
constexpr float kStuckSeconds = 1.5f;
constexpr float kReverseSeconds = 1.2f;
constexpr float kWideRayAngle = 30, kTightRayAngle = 8;
constexpr float kRayHeight = 0.6f;
constexpr float kAvoidKmh = 30;  // speed at which a car can still swerve round what it sees

GameObject& OwnerOf(Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->gameObject() : c.gameObject();
}

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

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
    if (GameObject* d = detector_.get()) {
        d->SetActive(false);  // out of the physics world now, not at the end of the frame
        Destroy(d);
    }
    inRange_.clear();
}

void AiDriver::Awake() {
    GameObject* detector = GameObject::Create("Detector", &transform());
    detector->layer = Layers::kIgnoreRaycast;
    auto* sphere = detector->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = detectorRadius;
    detector->AddComponent<AiDetector>(this);
    detector_ = detector;
    detectorSphere_ = sphere;
}

void AiDriver::OnDestroy() {
    if (GameObject* d = detector_.get()) Destroy(d);
}

void AiDriver::Noticed(Collider& other, bool entered) {
    if (!OwnerOf(other).CompareTag(targetTag) || OwnerOf(other).transform().IsChildOf(transform())) return;
    std::erase_if(inRange_, [&](const Ref<Collider>& c) { return !c || c.get() == &other; });
    if (entered) inRange_.emplace_back(&other);
}

void AiDriver::FixedUpdate() {
    if (SphereCollider* sphere = detectorSphere_.get(); sphere && !sphere->isDestroying()) {
        sphere->radius = detectorRadius;
    }
    // The nearest tagged car still in range.
    std::erase_if(inRange_, [](const Ref<Collider>& c) { return !c || !c->isActiveAndEnabled(); });
    target_ = nullptr;
    float nearest = 0;
    for (const Ref<Collider>& c : inRange_) {
        GameObject& owner = OwnerOf(*c);
        float d = (owner.transform().position() - transform().position()).sqrMagnitude();
        if (!target_ || d < nearest) {
            target_ = &owner;
            nearest = d;
        }
    }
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
    float ahead = 0;
    in.steer = std::clamp(angle / kFullSteerAngle + AvoidObstacles(ahead), -1.0f, 1.0f);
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
