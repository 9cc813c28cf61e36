#pragma once
// The arcade drive model's arithmetic, apart from the physics that applies it.
#include "platform/vehicle/vehicle_input.h"

namespace crumple::drive {

// The pedals resolved against the car's motion: the brake reverses a stopped car and the
// throttle brakes a car rolling backwards.
struct Pedals {
    float drive = 0;  // -1..1, negative in reverse
    float brake = 0;  // 0..1
};
Pedals ResolvePedals(const VehicleInput& in, float forwardKmh);

// Share of the engine's pull left at this speed: full when slow, falling steeply to
// nothing at the top speed, so the car settles at it and never passes it on the flat.
float Pull(float speedKmh, float topSpeedKmh);

// The largest steering angle at this speed, blended from the low to the high speed angle.
float SteerLimit(float lowSpeedAngle, float highSpeedAngle, float atSpeedKmh, float speedKmh);

struct Nitro {
    float amount;
    bool active;
};
// Uses nitro while held and wanted (engine pulling forwards, some left), refills otherwise.
Nitro UpdateNitro(float amount, float capacity, bool held, bool wanted, float consumption,
                  float refill, float dt);

}  // namespace crumple::drive
