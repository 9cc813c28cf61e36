/*
 * Turns pedal input, speed and nitro state into plain numbers, keeping nothing between calls: the
 * caller passes the nitro amount in and must store the one returned. Speeds are in km/h.
 * ResolvePedals needs the signed forward speed, whereas SteerLimit ignores the sign and Pull
 * treats a negative speed as standstill.
 */
#include "runtime/vehicle/drive_model.h"

#include <algorithm>
#include <cmath>

namespace crumple::drive {

// Below this the car counts as stopped, so the brake pedal may reverse it.
constexpr float kStoppedKmh = 1;

Pedals ResolvePedals(const VehicleInput& in, float forwardKmh) {
    float throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    float brake = std::clamp(in.brake, 0.0f, 1.0f);
    Pedals p;
    if (throttle > 0) {
        if (forwardKmh < -kStoppedKmh) p.brake = throttle;
        else p.drive = throttle;
    }
    if (brake > 0) {
        if (forwardKmh > kStoppedKmh) {
            p.brake = std::max(p.brake, brake);
            // With both pedals down while rolling forwards, the brake wins and the drive is
            // dropped.
            p.drive = 0;
        } else if (p.drive <= 0) {
            p.drive = -brake;
        }
    }
    return p;
}

float Pull(float speedKmh, float topSpeedKmh) {
    if (topSpeedKmh <= 0) return 0;
    float ratio = std::max(speedKmh, 0.0f) / topSpeedKmh;
    // At half the top speed, 1 - 0.125 leaves 0.875 of the pull.
    return std::max(0.0f, 1 - ratio * ratio * ratio);
}

float SteerLimit(float lowSpeedAngle, float highSpeedAngle, float atSpeedKmh, float speedKmh) {
    float t = atSpeedKmh > 0 ? std::clamp(std::fabs(speedKmh) / atSpeedKmh, 0.0f, 1.0f) : 1;
    return lowSpeedAngle + (highSpeedAngle - lowSpeedAngle) * t;
}

Nitro UpdateNitro(float amount, float capacity, bool held, bool wanted, float consumption,
                  float refill, float dt) {
    amount = std::clamp(amount, 0.0f, std::max(capacity, 0.0f));
    if (held && wanted && amount > 0) return {std::max(0.0f, amount - consumption * dt), true};
    // Refilling waits for the release: holding on with an empty tank adds nothing.
    if (!held) amount = std::min(capacity, amount + refill * dt);
    return {amount, false};
}

}  // namespace crumple::drive
