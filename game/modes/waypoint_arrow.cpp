#include "game/modes/waypoint_arrow.h"

#include "platform/engine/component_class.h"

namespace crumple {

void WaypointArrow::Awake() { HideArrow(); }

void WaypointArrow::Face(Vector3 point) {
    // Turned about the vertical only, so the arrow stays level over slopes and jumps.
    Vector3 here = transform().position();
    transform().LookAt({point.x, here.y, point.z});
}

void WaypointArrow::ShowArrow() {
    if (arrow) arrow->SetActive(true);
}

void WaypointArrow::HideArrow() {
    if (arrow) arrow->SetActive(false);
}

void WaypointArrow::Describe(ComponentClass<WaypointArrow>& c) { c.Field("arrow", &WaypointArrow::arrow); }

}  // namespace crumple
