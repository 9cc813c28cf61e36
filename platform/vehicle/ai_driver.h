#pragma once
// Drives the car controller on its object: along a waypoint loop, after a target, or to a
// goal it is given. On the player's car it writes the player's controls, so it drives in the
// player's place (the automation's autopilot).
//
// The driver's target is the nearest car whose object carries the target tag with any part
// of it (its box in the physics world) within detectorRadius. It is looked up among the
// enabled vehicles each step, with no physics trigger, so a wide radius costs the physics step
// nothing. In chase mode the driver heads for its target; without one, and in waypoint mode,
// it follows its route. Given a goal (DriveTo), it heads for that object and looks for no
// target. Obstacle rays ahead (two wide, two tight) steer it round what is in the way; they
// are cast ten times a second, staggered between drivers, and their verdict holds in between.
// A car that is stuck backs off for a moment.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class GameObject;
class VehicleController;
class WaypointsContainer;

class AiDriver : public Component {
public:
    enum class Mode { FollowWaypoints, ChaseTarget, DriveToGoal };

    Mode mode = Mode::FollowWaypoints;
    Ref<WaypointsContainer> waypointsContainer;
    int currentWaypoint = 0;
    float waypointReachDistance = 8;  // metres
    std::string targetTag = "Player";
    float detectorRadius = 100;       // metres
    float wideRayLength = 20;         // metres; 0 switches the rays off
    float tightRayLength = 15;
    bool limitSpeed = false;
    float maximumSpeed = 60;          // km/h, while limitSpeed

    // The car being chased or noticed, if any.
    GameObject* target() const;
    // Switches to following the route; the current waypoint stays as set.
    void FollowWaypoints(WaypointsContainer* route);
    void ChaseTarget() { mode = Mode::ChaseTarget; }
    // Heads for the object (it may move, or change with later calls); with none, it stops.
    void DriveTo(GameObject* goal);
    GameObject* goal() const { return goal_.get(); }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    GameObject* NearestTarget() const;
    Vector3 Destination();
    float AvoidObstacles(float& ahead) const;
    void Drive(Vector3 destination);

    Ref<GameObject> target_;
    Ref<GameObject> goal_;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    int stepsToRays_ = 0;   // fixed steps until the obstacle rays are cast again
    float avoid_ = 0;       // their last verdict: steering away, and how blocked ahead
    float ahead_ = 0;
};

}  // namespace crumple
