#pragma once
// Drives the car controller on its object: along a waypoint loop, after a target, or to a
// goal it is given. On the player's car it writes the player's controls, so it drives in the
// player's place (the automation's autopilot).
//
// The driver keeps a detection sphere, a trigger on a child object named "Detector"; a car
// whose object carries the target tag and enters the sphere becomes the driver's target
// (the nearest one, when there are several) and stops being it when it leaves. In chase
// mode the driver heads for its target; without one, and in waypoint mode, it follows its
// route. Given a goal (DriveTo), it heads for that object and needs no sphere: the sphere goes,
// so that it touches no trigger on the way. Obstacle rays ahead (two wide, two tight) steer it round what is in the way; a car
// that is stuck backs off for a moment.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/math.h"

namespace crumple {

class Collider;
class SphereCollider;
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
    float detectorRadius = 100;       // metres; applied to the sphere each step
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
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    friend class AiDetector;
    void Noticed(Collider& other, bool entered);
    Vector3 Destination();
    float AvoidObstacles(float& ahead) const;
    void Drive(Vector3 destination);

    Ref<GameObject> detector_;
    Ref<SphereCollider> detectorSphere_;
    std::vector<Ref<Collider>> inRange_;
    Ref<GameObject> target_;
    Ref<GameObject> goal_;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
};

}  // namespace crumple
