#include "game/modes/waypoint_arrow.h"

#include <cmath>

#include "platform/engine/component_class.h"

namespace crumple {

void WaypointArrow::Awake() { HideArrow(); }

void WaypointArrow::Face(Vector3 point) {
    // A level arrow is seen edge-on from the chase camera, so the layout tilts this object
    // towards the camera and the arrow turns in that plane by the target's bearing from the
    // camera's heading: straight ahead points up the screen.
    const Transform* view = transform().parent();
    Vector3 heading = view ? view->forward() : transform().forward();
    Vector3 to = point - transform().position();
    float bearing = (std::atan2(to.x, to.z) - std::atan2(heading.x, heading.z)) * kRad2Deg;
    if (arrow) arrow->transform().localRotation = Quaternion::Euler(0, bearing, 0);
}

void WaypointArrow::ShowArrow() {
    if (arrow) arrow->SetActive(true);
}

void WaypointArrow::HideArrow() {
    if (arrow) arrow->SetActive(false);
}

void WaypointArrow::Describe(ComponentClass<WaypointArrow>& c) { c.Field("arrow", &WaypointArrow::arrow); }

}  // namespace crumple
