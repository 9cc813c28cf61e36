/*
 * Copies the target's position plus the offset in each LateUpdate, and its heading if asked;
 * without a target the object stays where it is.
 */
#include "game/vehicle/follow_target.h"

#include <cmath>

#include "platform/engine/component_class.h"

namespace crumple {

void FollowTarget::LateUpdate() {
    if (!target) return;
    const Transform& t = target->transform();
    transform().setPosition(t.position() + offset);
    if (followRotation) {
        Vector3 f = t.forward();
        // Forward (1, 0, 0) gives 90 degrees; pitch and roll are dropped.
        float yaw = std::atan2(f.x, f.z) * kRad2Deg;
        transform().setRotation(Quaternion::Euler(0, yaw, 0));
    }
}

void FollowTarget::Describe(ComponentClass<FollowTarget>& c) {
    c.Field("target", &FollowTarget::target)
        .Field("offset", &FollowTarget::offset)
        .Field("followRotation", &FollowTarget::followRotation);
}

}  // namespace crumple
