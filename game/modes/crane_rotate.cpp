/*
 * Turns its object every frame in proportion to frame time: at speed 30, a 0.02 s frame adds 0.6
 * degrees.
 */
#include "game/modes/crane_rotate.h"

#include "platform/engine/component_class.h"

namespace crumple {

void CraneRotate::Update() { transform().Rotate(Vector3::up() * (speed * Time::deltaTime())); }

void CraneRotate::Describe(ComponentClass<CraneRotate>& c) { c.Field("speed", &CraneRotate::speed); }

}  // namespace crumple
