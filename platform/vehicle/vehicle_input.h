#pragma once
// What a driver asks of a car in one step. The input layer fills the player's from the
// keyboard, a gamepad or the touch controls; the AI driver fills its car's own.
namespace crumple {

struct VehicleInput {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1; reverses once the car has stopped
    float steer = 0;     // -1 (left) .. 1 (right)
    bool nitro = false;
    bool handbrake = false;
};

}  // namespace crumple
