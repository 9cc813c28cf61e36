#include "game/vehicle/follow_target.h"

#include <cmath>

namespace crumple {

void FollowTarget::LateUpdate() {
    if (!target) return;
    const Transform& t = target->transform();
    transform().setPosition(t.position() + offset);
    if (followRotation) {
        Vector3 f = t.forward();
        float yaw = std::atan2(f.x, f.z) * kRad2Deg;
        transform().setRotation(Quaternion::Euler(0, yaw, 0));
    }
}

}  // namespace crumple
