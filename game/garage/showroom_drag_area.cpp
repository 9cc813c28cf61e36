#include "game/garage/showroom_drag_area.h"

#include "platform/engine/component_class.h"
#include "platform/vehicle/showroom.h"

namespace crumple {

void ShowroomDragArea::Awake() {
    if (!camera) camera = FindObjectOfType<ShowroomCamera>();
}

void ShowroomDragArea::OnDrag(const PointerEventData& e) {
    // A camera switched off (the upgrade panel's close-ups) does not orbit.
    if (ShowroomCamera* c = camera.get(); c && c->enabled()) c->OnDrag(e.delta);
}

void ShowroomDragArea::Describe(ComponentClass<ShowroomDragArea>& c) { c.Field("camera", &ShowroomDragArea::camera); }

}  // namespace crumple
