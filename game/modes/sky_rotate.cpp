/*
 * Scales each frame's turn by the frame's length: at speed 2, a 0.5 s frame turns 1 degree.
 */
#include "game/modes/sky_rotate.h"

#include "platform/engine/component_class.h"

namespace crumple {

void SkyRotate::Update() { transform().Rotate(Vector3::forward() * (speed * Time::deltaTime())); }

void SkyRotate::Describe(ComponentClass<SkyRotate>& c) { c.Field("speed", &SkyRotate::speed); }

}  // namespace crumple
