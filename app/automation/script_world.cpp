/*
 * Gives scripts three operations on the player's car: place it, test whether it is upright, and
 * measure how near it is to a scene object. Each looks the car up anew through the vehicle
 * registry, so no pointer is kept between calls. A missing object or car comes back as a failed
 * WorldAnswer with a reason rather than as an exception.
 */
#include "app/automation/script_world.h"

#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

// Compared with a dot product, so larger means more upright: 20 degrees off gives 0.94 and passes,
// 40 degrees gives 0.77 and fails.
constexpr float kUprightCos = 0.82f;  // cos 35 degrees

GameObject* PlayerCar() {
    VehicleController* car = VehicleRegistry::ActivePlayerVehicle();
    return car ? &car->gameObject() : nullptr;
}

std::string Where(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

WorldAnswer TeleportPlayerCar(const std::string& path, float speedKmh) {
    GameObject* place = GameObject::FindByPath(path);
    if (!place) return {false, "no object at that path"};
    GameObject* car = PlayerCar();
    if (!car) return {false, "there is no player's car"};
    Vector3 at = place->transform().position() + Vector3{0, 0.6f, 0};
    // Level, facing the place's heading: the car starts on its wheels whatever the place's pitch.
    Vector3 forward = place->transform().forward();
    // Dropping forward.y removes the pitch; a forward of (1, 0, 0) gives atan2(1, 0), a yaw of 90
    // degrees.
    float yaw = std::atan2(forward.x, forward.z) * 57.2957795f;
    Quaternion heading = Quaternion::Euler(0, yaw, 0);
    Rigidbody* body = car->GetComponent<Rigidbody>();
    car->transform().SetPositionAndRotation(at, heading);
    // Clearing the spin keeps an earlier tumble from carrying over. A car without a body is still
    // placed, but speedKmh then has no effect.
    if (body) {
        body->setPosition(at);
        body->setRotation(heading);
        // Converts km/h to m/s: 36 becomes 10.
        body->setVelocity(heading * Vector3::forward() * (speedKmh / 3.6f));
        body->setAngularVelocity(Vector3{});
    }
    return {true, "the car is at " + Where(at)};
}

WorldAnswer PlayerCarUpright() {
    GameObject* car = PlayerCar();
    if (!car) return {false, "there is no player's car"};
    float up = Vector3::Dot(car->transform().up(), Vector3::up());
    char text[48];
    // Rounding can push the dot product just past 1, where acos would return NaN, hence the clamp.
    std::snprintf(text, sizeof text, "its up axis is %.0f degrees off the vertical",
                  std::acos(std::fmax(-1.0f, std::fmin(1.0f, up))) * 57.2957795f);
    return {up >= kUprightCos, text};
}

WorldAnswer PlayerCarNear(const std::string& path, float metres) {
    GameObject* place = GameObject::FindByPath(path);
    if (!place) return {false, "no object at that path"};
    GameObject* car = PlayerCar();
    if (!car) return {false, "there is no player's car"};
    Vector3 at = car->transform().position();
    // Height counts too: 3 m above and 4 m along is 5 m away.
    float distance = (at - place->transform().position()).magnitude();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m away", distance);
    return {distance <= metres, std::string("the car is at ") + Where(at) + ", " + text};
}

}  // namespace crumple
