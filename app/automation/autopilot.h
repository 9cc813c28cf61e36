#pragma once
// The script's autopilot: an AI driver on the player's car that drives it in the player's
// place, to the current waypoint target (a trial's next checkpoint, followed as it moves on)
// or after an object of the scene, until it is switched off or the car is gone.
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

private:
    AiDriver* Take(std::string& error);
    Ref<AiDriver> driver_;
    bool waypoints_ = false;
};

}  // namespace crumple
