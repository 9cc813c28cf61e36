#pragma once
// What scripts do to the world and read from it: the player's car (put it somewhere, is it on
// its wheels, how near is it to a place).
// Places are scene objects by path, such as a map's anchors ("Anchors/LoopRunUp").
#include <string>

namespace crumple {

struct WorldAnswer {
    bool ok = false;
    std::string what;  // what was done or found, or why not
};

// Puts the player's car at the object, facing its heading, moving forward at speedKmh.
WorldAnswer TeleportPlayerCar(const std::string& path, float speedKmh);
// The player's car stands on its wheels: its up axis within about 35 degrees of the vertical.
WorldAnswer PlayerCarUpright();
// The player's car is within metres of the object (straight-line distance).
WorldAnswer PlayerCarNear(const std::string& path, float metres);

}  // namespace crumple
