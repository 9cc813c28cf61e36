#pragma once
// The garage's screen area behind its panels: dragging on it orbits the showroom camera
// around the displayed car, as a finger would on a phone.
#include "platform/engine.h"
#include "platform/ui/pointer_events.h"

namespace crumple {

class ShowroomCamera;

class ShowroomDragArea : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<ShowroomDragArea>& c);
    Ref<ShowroomCamera> camera;  // the scene's showroom camera when not set

    void Awake() override;
    unsigned pointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnDrag(const PointerEventData& e) override;
};

}  // namespace crumple
