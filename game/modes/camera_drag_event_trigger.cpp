/*
 * Hooks three camera calls onto the callbacks of a pointer listener. Start settles on a camera,
 * finds or adds the listener, then wraps each callback through AddListener. The camera is read
 * once, so one assigned after Start is not used.
 */
#include "game/modes/camera_drag_event_trigger.h"

#include <utility>

#include "platform/camera/follow_camera.h"
#include "platform/engine/component_class.h"
#include "platform/ui/pointer_events.h"

namespace crumple {
namespace {

// Adds a listener for one event kind, keeping the ones before it.
void AddListener(PointerListener::Callback& slot, PointerListener::Callback added) {
    // The old callback moves into the new one before the slot is overwritten, so it still runs,
    // and runs first. It may be empty, hence the test.
    slot = [before = std::move(slot), added = std::move(added)](const PointerEventData& data) {
        if (before) before(data);
        added(data);
    };
}

}  // namespace

void CameraDragEventTrigger::Start() {
    if (!camera) camera = FindObjectOfType<FollowCamera>();
    if (!camera) return;
    auto* events = GetComponent<PointerListener>();
    if (!events) events = gameObject().AddComponent<PointerListener>();
    // The callbacks hold their own copy of this reference and test it at each event, so they do
    // not reach through this component.
    Ref<FollowCamera> cam = camera;
    AddListener(events->onBeginDrag, [cam](const PointerEventData& d) {
        if (cam) cam->OnBeginDrag(d.position);
    });
    AddListener(events->onDrag, [cam](const PointerEventData& d) {
        if (cam) cam->OnDrag(d.delta);
    });
    AddListener(events->onEndDrag, [cam](const PointerEventData&) {
        if (cam) cam->OnEndDrag();
    });
}

void CameraDragEventTrigger::Describe(ComponentClass<CameraDragEventTrigger>& c) {
    c.Field("camera", &CameraDragEventTrigger::camera);
}

}  // namespace crumple
