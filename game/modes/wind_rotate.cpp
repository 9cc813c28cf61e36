/*
 * Turns the object each frame by an angle proportional to the elapsed time.
 */
#include "game/modes/wind_rotate.h"

namespace crumple {

void WindRotate::Update() { transform().Rotate(Vector3::right() * (kSpeed * Time::deltaTime())); }

}  // namespace crumple
