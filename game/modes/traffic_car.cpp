#include "game/modes/traffic_car.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/modes/traffic_light.h"
#include "game/vehicle/car_health.h"

namespace crumple {
namespace {

constexpr float kFullSteerAngle = 25;  // degrees off course that ask for full lock
constexpr float kCornerSpeed = 20;     // km/h through a right-angle turn
constexpr float kStopMargin = 1.5f;    // metres short of the line or the gap
constexpr float kNone = std::numeric_limits<float>::infinity();

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The speed (km/h) from which the car stops within `metres` at `brake` m/s^2.
float SpeedToStopIn(float metres, float brake) { return std::sqrt(2 * brake * std::max(metres, 0.0f)) * 3.6f; }

}  // namespace

void TrafficCar::Awake() {
    controller_ = GetComponent<VehicleController>();
    health_ = GetComponent<CarHealth>();
}

void TrafficCar::Start() {
    if (VehicleController* c = controller_.get()) c->StartEngine();
}

bool TrafficCar::isWrecked() const {
    return !controller_ || (health_ && health_->IsCarWrecked());
}

Vector3 TrafficCar::NextTarget() {
    auto points = route->waypoints();
    int n = static_cast<int>(points.size());
    nextPoint = ((nextPoint % n) + n) % n;
    Vector3 here = transform().position();
    if (Flat(points[static_cast<std::size_t>(nextPoint)]->position() - here).magnitude() < kReachDistance) {
        nextPoint = (nextPoint + 1) % n;
    }
    return points[static_cast<std::size_t>(nextPoint)]->position();
}

// Metres of clear road ahead in its lane, bumper to bumper.
float TrafficCar::GapAhead(const std::vector<Vector3>& others) const {
    Vector3 here = transform().position(), forward = Flat(transform().forward()).normalized();
    Vector3 right{forward.z, 0, -forward.x};
    float gap = kNone;
    for (Vector3 other : others) {
        Vector3 d = Flat(other - here);
        float along = Vector3::Dot(d, forward);
        if (along <= 0.5f || along > kSight || std::fabs(Vector3::Dot(d, right)) > kLaneHalfWidth) continue;
        gap = std::min(gap, along - 2 * kCarHalfLength);
    }
    return gap;
}

// Metres from its front to the nearest line it must stop at; infinity for none.
float TrafficCar::StopLineAhead(const std::vector<TrafficLight*>& lights, float speedMs) const {
    Vector3 here = transform().position(), forward = transform().forward();
    float nearest = kNone;
    for (const TrafficLight* light : lights) {
        if (light->phase() == TrafficLight::Phase::Green) continue;
        float line = light->DistanceToLine(here, forward);
        if (line < 0) continue;
        float front = line - kCarHalfLength;
        // At yellow a car that could no longer stop before the line goes on.
        bool canStop = front > speedMs * speedMs / (2 * kHardBrake);
        if (light->phase() == TrafficLight::Phase::Red || canStop) nearest = std::min(nearest, front);
    }
    return nearest;
}

void TrafficCar::Drive(const std::vector<Vector3>& others, const std::vector<TrafficLight*>& lights) {
    VehicleController* car = controller_.get();
    if (!car || !route || route->waypoints().empty() || isWrecked()) return;
    Vector3 local = transform().InverseTransformPoint(NextTarget());
    float angle = std::atan2(local.x, local.z) * kRad2Deg;
    float speed = car->forwardSpeed();

    float target = cruiseSpeed;
    float turn = std::clamp((std::fabs(angle) - 15) / 60, 0.0f, 1.0f);
    target = std::min(target, cruiseSpeed + (kCornerSpeed - cruiseSpeed) * turn);
    target = std::min(target, SpeedToStopIn(GapAhead(others) - followDistance, kComfortBrake));
    target = std::min(target, SpeedToStopIn(StopLineAhead(lights, speed / 3.6f) - kStopMargin, kComfortBrake));
    targetSpeed_ = target;

    VehicleInput in;
    in.steer = std::clamp(angle / kFullSteerAngle, -1.0f, 1.0f);
    if (target < 1) {
        in.brake = 1;
    } else if (speed < target - 2) {
        in.throttle = std::clamp((target - speed) / 15, 0.25f, 1.0f);
    } else if (speed > target + 3) {
        in.brake = std::clamp((speed - target) / 20, 0.15f, 1.0f);
    }
    car->input = in;
}

}  // namespace crumple
