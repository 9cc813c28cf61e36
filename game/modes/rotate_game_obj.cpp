/*
 * Turns the transform each frame by rate times frame time: 90 degrees a second over 0.02 s gives
 * 1.8 degrees.
 */
#include "game/modes/rotate_game_obj.h"

#include "platform/engine/component_class.h"

namespace crumple {

void RotateGameObj::Update() { transform().Rotate(m_EulerAngleVelocity * Time::deltaTime()); }

void RotateGameObj::Describe(ComponentClass<RotateGameObj>& c) {
    c.Field("m_EulerAngleVelocity", &RotateGameObj::m_EulerAngleVelocity);
}

}  // namespace crumple
