#pragma once
// The script's autopilot: an AI driver on the player's car that drives it in the player's
// place, to the current waypoint target (a trial's next checkpoint, followed as it moves on)
// or after an object of the scene, until it is switched off or the car is gone. In a trial it
// does what a player does with a car on its roof or stuck: after a few seconds it presses the
// reset button, which puts the car back at the last checkpoint.
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class Autopilot {
public:
    // What happened, or nullopt and `error` set when it could not.
    std::optional<std::string> FollowWaypoints(std::string& error);
    std::optional<std::string> Chase(const std::string& path, std::string& error);
    std::string Off();
    // Each frame: keeps a waypoint autopilot's goal on the current target.
    void Refresh();

    static constexpr float kStuckSeconds = 3;  // game seconds upside down or standing before a reset
    static constexpr float kStuckKmh = 2;
    // The autopilot's top speed on a trial's checkpoints: what a careful player holds.
    static constexpr float kTrialKmh = 130;
    // ... and on the way into a sharp turn (over 45 degrees at the next checkpoint).
    static constexpr float kTurnKmh = 55, kTurnSlowDistance = 45, kSharpTurnCosine = 0.7f;

private:
    AiDriver* Take(std::string& error);
    void ResetWhenStuck();
    void SlowForTurns();
    float stuckTime_ = 0;
    Ref<AiDriver> driver_;
    bool waypoints_ = false;
};

}  // namespace crumple
