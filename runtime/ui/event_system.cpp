// Pointer events: hit testing on the laid-out widgets and delivery, once a frame.
#include <map>

#include "platform/input.h"
#include "platform/ui.h"
#include "runtime/ui/ui_layout.h"
#include "runtime/ui/ui_system.h"

namespace crumple {
namespace {

// Kept from frame to frame for one pointer id. The press fields are filled by Press and cleared by
// Release; hovered lives on between presses.
struct PointerState {
    Ref<GameObject> hovered;
    Ref<GameObject> pressTarget;   // what was hit on the way down
    Ref<GameObject> downHandler;   // who took Down
    Ref<GameObject> clickHandler;  // who would take Click, from the press target
    Ref<GameObject> dragHandler;
    Vector2 pressPosition;
    bool dragging = false;
};

struct Events {
    std::map<int, PointerState> pointers;
    // One selection for all pointers, not one per finger.
    Ref<GameObject> selected;
};

Events& E() {
    static Events e;
    return e;
}

bool Hittable(const UiNode& node, Vector2 canvasPoint) {
    const Graphic* g = node.object->GetComponent<Graphic>();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    // The clip test keeps a widget from being hit where its visible area is cut off, even though
    // its own rectangle reaches there.
    return node.rect.Contains(canvasPoint) && node.clip.Contains(canvasPoint);
}

// The first object from `from` up its parents with an enabled component taking `kind`.
GameObject* HandlerFor(GameObject* from, unsigned kind) {
    // Starts with the object itself, so the nearest taker wins and its parents hear nothing. kind
    // may join several flags; a component that takes one of them is enough.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && (h->pointerEvents() & kind)) return &t->gameObject();
        }
    }
    return nullptr;
}

void Deliver(GameObject* handler, unsigned kind, const PointerEventData& e) {
    if (!handler) return;
    // Copy the list: a handler may add or remove components.
    std::vector<PointerHandler*> targets;
    for (const auto& c : handler->components()) {
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && (h->pointerEvents() & kind)) targets.push_back(h);
    }
    for (PointerHandler* h : targets) {
        // Unlike in HandlerFor, kind must be a single flag here: a joined mask matches no case and
        // nothing is called.
        switch (kind) {
            case kPointerEnter: h->OnPointerEnter(e); break;
            case kPointerExit: h->OnPointerExit(e); break;
            case kPointerDown: h->OnPointerDown(e); break;
            case kPointerUp: h->OnPointerUp(e); break;
            case kPointerClick: h->OnPointerClick(e); break;
            case kBeginDrag: h->OnBeginDrag(e); break;
            case kDrag: h->OnDrag(e); break;
            case kEndDrag: h->OnEndDrag(e); break;
            case kScroll: h->OnScroll(e); break;
            default: break;
        }
    }
}

void Bubble(GameObject* from, unsigned kind, const PointerEventData& e) { Deliver(HandlerFor(from, kind), kind, e); }

void Hover(PointerState& s, GameObject* hit, PointerEventData& e) {
    // Enter and Exit come from changes alone; a pointer resting on the same object sends neither.
    if (s.hovered == hit) return;
    if (GameObject* old = s.hovered.get()) {
        e.target = old;
        // Exit goes out before Enter. Moving between two children of one handler therefore sends
        // that handler an Exit and then an Enter. Both steps overwrite e.target, so callers set it
        // again afterwards.
        Bubble(old, kPointerExit, e);
    }
    s.hovered = hit;
    if (hit) {
        e.target = hit;
        Bubble(hit, kPointerEnter, e);
    }
}

void Press(PointerState& s, GameObject* hit, const PointerEventData& e) {
    s.pressTarget = hit;
    s.pressPosition = e.position;
    s.dragging = false;
    // The three handlers are looked up separately and may differ: a button inside a scrolling list
    // can take Down and Click while the list takes the drag. They stay fixed until release,
    // wherever the pointer goes.
    s.downHandler = HandlerFor(hit, kPointerDown);
    s.clickHandler = HandlerFor(hit, kPointerClick);
    s.dragHandler = HandlerFor(hit, kBeginDrag | kDrag);
    // Pressing anywhere but on the focused field takes the keyboard away from it.
    if (E().selected && E().selected != hit && !(hit && hit->transform().IsChildOf(E().selected->transform()))) {
        // An input field is asked to close itself; anything else simply stops being selected.
        if (auto* field = E().selected->GetComponent<InputField>()) {
            field->DeactivateInputField();
        } else {
            E().selected = nullptr;
        }
    }
    // Last, so that a handler which selects something on Down is not undone by the focus change
    // above.
    Deliver(s.downHandler.get(), kPointerDown, e);
}

void Drag(PointerState& s, const Pointer& p, const PointerEventData& e) {
    // Below the threshold the press can still become a click. With a threshold of 10, an offset of
    // (6, 8) has length 10 and starts the drag.
    if (!s.dragging && s.dragHandler && (p.position - s.pressPosition).magnitude() >= EventSystem::dragThreshold) {
        s.dragging = true;
        Deliver(s.dragHandler.get(), kBeginDrag, e);
    }
    // Can follow BeginDrag in the same frame. A held pointer that does not move sends no Drag.
    if (s.dragging && (p.delta.x != 0 || p.delta.y != 0)) Deliver(s.dragHandler.get(), kDrag, e);
}

void Release(PointerState& s, GameObject* hit, PointerEventData& e) {
    e.dragging = s.dragging;
    // Goes to whoever took Down, even if the pointer is now elsewhere, so a held control hears of
    // the release.
    Deliver(s.downHandler.get(), kPointerUp, e);
    // Compares handlers, not the objects hit: pressing a button's label and letting go on its icon
    // still clicks the button. A press that became a drag never clicks.
    if (!s.dragging && s.clickHandler && HandlerFor(hit, kPointerClick) == s.clickHandler.get()) {
        Deliver(s.clickHandler.get(), kPointerClick, e);
    }
    if (s.dragging) Deliver(s.dragHandler.get(), kEndDrag, e);
    // Cleared after the last delivery, as the calls above still need the handlers.
    s.pressTarget = s.downHandler = s.clickHandler = s.dragHandler = nullptr;
    s.dragging = false;
}

void ProcessPointer(const Pointer& p, const std::vector<UiNode>& nodes) {
    // Creates the state the first time an id shows up; ProcessPointers erases it when the id is
    // gone.
    PointerState& s = E().pointers[p.id];
    GameObject* under = UiSystem::RaycastTop(nodes, p.position);
    PointerEventData e{p.id, p.position, p.delta, s.pressPosition, p.scroll, under, s.dragging};
    if (p.pressedThisFrame) {
        // The event was filled from the stored state, which still holds the previous press.
        e.pressPosition = p.position;
        Hover(s, under, e);  // a finger comes over its target as it lands
        e.target = under;
        Press(s, under, e);
    }
    if (p.pressed && !p.pressedThisFrame) Drag(s, p, e);
    // Not an else: a tap that lands and lifts within one frame gets Down, Up and Click in that
    // order.
    if (p.releasedThisFrame) {
        e.target = under;
        Release(s, under, e);
    }
    // A finger that lifts is no longer over anything; the mouse still hovers.
    bool gone = p.id != 0 && !p.pressed;
    // Press and Release handlers have run by now and Hover may have changed the target, so it is
    // set afresh.
    e.target = under;
    Hover(s, gone ? nullptr : under, e);
    if (p.scroll.x != 0 || p.scroll.y != 0) Bubble(under, kScroll, e);
}

}  // namespace

// Measured in screen pixels, like the pointer positions, so a canvas's scale does not change it.
float EventSystem::dragThreshold = 10;

// Built from the callbacks that are set at this moment. An event without a callback is not
// claimed, so HandlerFor goes on to the parents.
unsigned PointerListener::pointerEvents() const {
    return (onEnter ? kPointerEnter : 0u) | (onExit ? kPointerExit : 0u) | (onDown ? kPointerDown : 0u) |
           (onUp ? kPointerUp : 0u) | (onClick ? kPointerClick : 0u) | (onBeginDrag ? kBeginDrag : 0u) |
           (onDrag ? kDrag : 0u) | (onEndDrag ? kEndDrag : 0u) | (onScroll ? kScroll : 0u);
}

GameObject* UiSystem::RaycastTop(const std::vector<UiNode>& nodes, Vector2 screenPixels) {
    // Goes from the back, so a later node wins over an earlier one at the same point. The point is
    // converted for each node's own canvas: at a scale factor of 2, pixel (200, 100) is canvas
    // point (100, 50).
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (Hittable(*it, it->canvas->ScreenToCanvas(screenPixels))) return it->object;
    }
    return nullptr;
}

void UiSystem::ProcessPointers() {
    const auto& pointers = Input::pointers();
    // Skips the layout when there is nothing to do. With no pointers left but stored states
    // remaining it must go on, so that the Exit events below are sent.
    if (pointers.empty() && E().pointers.empty()) return;
    std::vector<UiNode> nodes;
    // Built once and used for all pointers of the frame, so layout changes made by handlers count
    // from the next frame.
    UiLayout::Build(nodes);
    std::map<int, bool> seen;
    for (const Pointer& p : pointers) {
        ProcessPointer(p, nodes);
        seen[p.id] = true;
    }
    // Pointers that went away (the mouse left the window) leave what they hovered.
    for (auto it = E().pointers.begin(); it != E().pointers.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        PointerEventData e{it->first, {}, {}, {}, {}, it->second.hovered.get(), false};
        Hover(it->second, nullptr, e);
        it = E().pointers.erase(it);
    }
}

// Drops hover, presses and selection without sending Exit or Up.
void UiSystem::ResetEvents() { E() = Events{}; }

GameObject* EventSystem::RaycastTop(Vector2 screenPixels) {
    std::vector<UiNode> nodes;
    // Lays out the widgets on every call, so the answer is current but costs more than Hovered,
    // which returns what the last ProcessPointers stored.
    UiLayout::Build(nodes);
    return UiSystem::RaycastTop(nodes, screenPixels);
}

GameObject* EventSystem::Hovered(int pointerId) {
    // find and not [], which would add a state for an id that was merely asked about.
    auto it = E().pointers.find(pointerId);
    return it == E().pointers.end() ? nullptr : it->second.hovered.get();
}

GameObject* EventSystem::selected() { return E().selected.get(); }

// Just records the object; an input field is not activated by this.
void EventSystem::SetSelected(GameObject* object) { E().selected = object; }

bool EventSystem::IsPointerOverWidget(int pointerId) { return Hovered(pointerId) != nullptr; }

}  // namespace crumple
