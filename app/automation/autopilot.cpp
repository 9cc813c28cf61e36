/*
 * Puts an AiDriver component on the player's car and keeps it aimed. FollowWaypoints and Chase
 * both get the driver from Take, give it a goal and note in waypoints_ which of the two modes is
 * on. Refresh works in waypoint mode alone: it passes on a changed target, sets the top speed for
 * the corner ahead, then resets a stuck car. A chase gets its goal once, and Refresh leaves it be.
 * Off removes the driver and clears the mode.
 */
#include "app/automation/autopilot.h"

#include "game/modes/checkpoints_container.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/modes/waypoint_arrow.h"
#include "game/vehicle/car_container.h"

namespace crumple {
namespace {

// What the waypoint arrow points at; on a map without the arrow, the trial's next checkpoint.
GameObject* WaypointTarget() {
    if (WaypointArrow::Instance && WaypointArrow::Instance->Target) return WaypointArrow::Instance->Target.get();
    MissionsContainer* missions = MissionsContainer::Instance;
    MissionController* trial = missions ? missions->CurrentMissionController.get() : nullptr;
    return trial && trial->MissionInProgress() ? trial->arrowTarget.get() : nullptr;
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

}  // namespace

AiDriver* Autopilot::Take(std::string& error) {
    VehicleController* car = VehicleRegistry::ActivePlayerVehicle();
    if (!car) {
        error = "there is no player's car";
        return nullptr;
    }
    // A driver belongs to one car object, so a changed player's car needs a new one. Off also
    // clears waypoints_, which is why the callers set that flag after Take and not before.
    if (!driver_ || &driver_->gameObject() != &car->gameObject()) {
        Off();
        driver_ = car->gameObject().AddComponent<AiDriver>();
    }
    return driver_.get();
}

std::optional<std::string> Autopilot::FollowWaypoints(std::string& error) {
    AiDriver* driver = Take(error);
    if (!driver) return std::nullopt;
    waypoints_ = true;
    driver->limitSpeed = true;
    driver->maximumSpeed = kTrialKmh;
    GameObject* target = WaypointTarget();
    driver->DriveTo(target);
    return target ? "driving to " + PathOf(*target) : "no waypoint target yet; the car waits for one";
}

std::optional<std::string> Autopilot::Chase(const std::string& path, std::string& error) {
    GameObject* goal = GameObject::FindByPath(path);
    if (!goal) {
        error = "no object at that path";
        return std::nullopt;
    }
    AiDriver* driver = Take(error);
    if (!driver) return std::nullopt;
    waypoints_ = false;
    driver->DriveTo(goal);
    return "chasing " + path;
}

std::string Autopilot::Off() {
    waypoints_ = false;
    if (!driver_) return "the autopilot was off";
    Destroy(driver_.get());
    driver_ = nullptr;
    VehicleRegistry::PlayerInput() = {};  // the player's controls take over from the next frame
    return "the car is the player's again";
}

void Autopilot::Refresh() {
    if (!driver_ || !waypoints_) return;
    GameObject* target = WaypointTarget();
    if (driver_->goal() != target) driver_->DriveTo(target);
    SlowForTurns();
    ResetWhenStuck();
}

// Near a checkpoint where the way turns sharply, the autopilot slows as a driver would, so the
// car makes the corner instead of running on into what stands beyond it.
void Autopilot::SlowForTurns() {
    // Full speed is put back each frame, so the early returns below end an earlier slowdown.
    driver_->maximumSpeed = kTrialKmh;
    MissionsContainer* missions = MissionsContainer::Instance;
    MissionController* trial = missions ? missions->CurrentMissionController.get() : nullptr;
    CheckPointsContainer* chain = trial ? trial->_checkPointsContainer.get() : nullptr;
    if (!trial || !chain || !trial->MissionInProgress()) return;
    Transform* next = chain->At(trial->currCheckpoint + 1);
    Transform* after = chain->At(trial->currCheckpoint + 2);
    if (!next || !after) return;
    Vector3 here = driver_->transform().position();
    Vector3 in = next->position() - here, out = after->position() - next->position();
    // Height is dropped: a climb or a drop is not a turn.
    in.y = out.y = 0;
    if (in.magnitude() > kTurnSlowDistance || in.magnitude() < 1e-3f || out.magnitude() < 1e-3f) return;
    // A right-angle corner gives 0, below 0.7, and the car slows to 55; a bend of 30 degrees gives
    // about 0.87 and keeps 130.
    float cosine = Vector3::Dot(in.normalized(), out.normalized());
    if (cosine < kSharpTurnCosine) driver_->maximumSpeed = kTurnKmh;
}

void Autopilot::ResetWhenStuck() {
    auto* car = driver_->GetComponent<VehicleController>();
    CarContainer* holder = CarContainer::Instance;
    if (!car || !holder || !holder->trialReset || !car->canControl) {
        stuckTime_ = 0;
        return;
    }
    // An up.y below 0.3 means the car leans more than about 72 degrees. A single frame upright and
    // moving starts the count again from 0.
    bool stuck = car->transform().up().y < 0.3f || car->speed() < kStuckKmh;
    stuckTime_ = stuck ? stuckTime_ + Time::deltaTime() : 0;
    if (stuckTime_ < kStuckSeconds) return;
    // Cleared first, so another reset takes the full time again.
    stuckTime_ = 0;
    holder->trialReset();
}

}  // namespace crumple
