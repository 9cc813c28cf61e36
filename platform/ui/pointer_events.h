#pragma once
// Pointer events of the widgets. Each pointer (the mouse, each finger) hits the topmost
// raycast target under it; an event goes to the first object, from the target up through its
// parents, that has a component taking that kind of event.
//
// Order for one press: Enter (when the pointer comes over the target) -> Down -> [BeginDrag
// -> Drag...] -> Up (to the object that got Down) -> Click (when released over the object
// that got Down, and no drag began) -> [EndDrag] -> Exit (when the pointer leaves; a finger
// leaves on release).
#include <functional>

#include "platform/engine.h"

namespace crumple {

enum PointerEventKind : unsigned {
    kPointerEnter = 1u << 0,
    kPointerExit = 1u << 1,
    kPointerDown = 1u << 2,
    kPointerUp = 1u << 3,
    kPointerClick = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
    kScroll = 1u << 8,
};

struct PointerEventData {
    int pointerId = 0;            // 0 is the mouse, fingers from 1
    Vector2 position;             // screen pixels, origin lower-left
    Vector2 delta;                // since the last frame, pixels
    Vector2 pressPosition;        // where it went down
    Vector2 scrollDelta;          // wheel steps (scroll events)
    GameObject* target = nullptr; // the object that was hit
    bool dragging = false;
};

// Mixed into a component that takes pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The kinds of event this component takes (PointerEventKind bits).
    virtual unsigned pointerEvents() const = 0;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

// Callbacks for pointer events on any object (the game's own small reactions).
class PointerListener : public Component, public PointerHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    Callback onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onScroll;

    unsigned pointerEvents() const override;
    void OnPointerEnter(const PointerEventData& e) override { Call(onEnter, e); }
    void OnPointerExit(const PointerEventData& e) override { Call(onExit, e); }
    void OnPointerDown(const PointerEventData& e) override { Call(onDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Call(onUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Call(onClick, e); }
    void OnBeginDrag(const PointerEventData& e) override { Call(onBeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Call(onDrag, e); }
    void OnEndDrag(const PointerEventData& e) override { Call(onEndDrag, e); }
    void OnScroll(const PointerEventData& e) override { Call(onScroll, e); }

private:
    static void Call(const Callback& c, const PointerEventData& e) {
        if (c) c(e);
    }
};

class EventSystem {
public:
    // Pixels a pressed pointer moves before a drag begins (and the click is off).
    static float dragThreshold;
    // The topmost raycast target at a screen point, or none.
    static GameObject* RaycastTop(Vector2 screenPixels);
    // The object under the pointer, as of this frame's events.
    static GameObject* Hovered(int pointerId = 0);
    // The widget that has the keyboard (a focused input field), or none.
    static GameObject* selected();
    static void SetSelected(GameObject* object);
    // True while a pointer is over a widget: game controls that read raw touches skip those.
    static bool IsPointerOverWidget(int pointerId = 0);
};

}  // namespace crumple
