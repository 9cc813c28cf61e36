#pragma once
// A car of the map's traffic. It follows its route at the traffic's cruising speed, slows for
// corners, keeps its distance to whatever drives ahead of it in its lane and stops before the
// line of a light that shows red (or yellow, when it still can). It drives its own controller
// with plain geometry, no rays: the traffic system hands it, each physics step, where the
// other cars are and which lights there are. A wreck stops it for good.
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class CarHealth;
class TrafficLight;

class TrafficCar : public Component {
public:
    static constexpr float kReachDistance = 6;     // metres from a point that count as passing it
    static constexpr float kSight = 45;            // metres ahead it watches for cars
    static constexpr float kLaneHalfWidth = 1.8f;  // sideways, from its own centre line
    static constexpr float kCarHalfLength = 2.5f;
    static constexpr float kComfortBrake = 3.5f;   // m/s^2 it plans its stops with
    static constexpr float kHardBrake = 6;         // m/s^2 it can still stop with at yellow

    Ref<WaypointsContainer> route;
    int nextPoint = 0;
    float cruiseSpeed = 45;    // km/h
    float followDistance = 8;  // metres to the car ahead

    // The speed it aims at this step (km/h), for the reasons it saw.
    float targetSpeed() const { return targetSpeed_; }
    bool isWrecked() const;

    // One physics step of driving, among the given cars (their positions) and lights.
    void Drive(const std::vector<Vector3>& others, const std::vector<TrafficLight*>& lights);

    void Awake() override;
    void Start() override;

private:
    float GapAhead(const std::vector<Vector3>& others) const;
    float StopLineAhead(const std::vector<TrafficLight*>& lights, float speedMs) const;
    Vector3 NextTarget();

    Ref<VehicleController> controller_;
    Ref<CarHealth> health_;
    float targetSpeed_ = 0;
};

}  // namespace crumple
