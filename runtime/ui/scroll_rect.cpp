/*
 * Moves a content rectangle behind a view. Drags, the wheel and SetNormalizedPosition all go
 * through MoveContent, which shifts the content, pulls it back within bounds and notifies
 * listeners if the normalized position changed. Rectangles are compared in canvas units, while
 * anchoredPosition is in the parent's units, hence the division by ParentScale.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/ui/canvas.h"
#include "runtime/ui/ui_layout.h"

namespace crumple {
namespace {

// Canvas units per local unit of the content's parent (scaled ancestors shrink a drag).
Vector2 ParentScale(const RectTransform& content) {
    const Transform* parent = content.transform().parent();
    UiGeometry g;
    if (!parent || !ResolveGeometry(parent->gameObject(), g)) return {1, 1};
    // A zero scale becomes 1 because MoveContent divides by it.
    return {g.toCanvas.scale.x != 0 ? g.toCanvas.scale.x : 1, g.toCanvas.scale.y != 0 ? g.toCanvas.scale.y : 1};
}

// The correction that keeps the content covering the view (or pinned top-left when smaller).
float Clamp(float contentMin, float contentMax, float viewMin, float viewMax, bool pinToMax) {
    float contentSize = contentMax - contentMin, viewSize = viewMax - viewMin;
    if (contentSize <= viewSize) return pinToMax ? viewMax - contentMax : viewMin - contentMin;
    // Content 20..220 over view 0..100 leaves a gap at the low end and gets -20; content -150..50
    // leaves one at the high end and gets +50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return GetComponent<RectTransform>();
}

Vector2 ScrollRect::Travel() const {
    RectTransform* view = View();
    if (!content || !view) return {};
    Rect c = content->canvasRect(), v = view->canvasRect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* view = View();
    if (!content || !view) return {};
    Rect c = content->canvasRect(), v = view->canvasRect();
    Vector2 travel = Travel();
    // 0 is the left or bottom end, 1 the right or top. With the view at 0, content at -50 and
    // travel 200, the result is 0.25. An axis without travel reports 0 for x and 1 for y, matching
    // the top-left pin in Clamp.
    return {travel.x > 0 ? Mathf::Clamp01((v.x - c.x) / travel.x) : 0,
            travel.y > 0 ? Mathf::Clamp01((v.y - c.y) / travel.y) : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* view = View();
    if (!content || !view) return;
    Rect c = content->canvasRect(), v = view->canvasRect();
    Vector2 travel = Travel();
    // The inverse of normalizedPosition: finds where the content's low edge must lie and subtracts
    // where it is. A disabled axis gets no movement.
    Vector2 delta{horizontal ? (v.x - Mathf::Clamp01(position.x) * travel.x) - c.x : 0,
                  vertical ? (v.y - Mathf::Clamp01(position.y) * travel.y) - c.y : 0};
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* view = View();
    if (!content || !view) return;
    Vector2 scale = ParentScale(*content);
    Vector2 before = normalizedPosition();
    content->anchoredPosition = content->anchoredPosition + Vector2{canvasDelta.x / scale.x, canvasDelta.y / scale.y};
    // Read again after the move, since the correction depends on where the content landed.
    Rect c = content->canvasRect(), v = view->canvasRect();
    Vector2 fix{horizontal ? Clamp(c.xMin(), c.xMax(), v.xMin(), v.xMax(), false) : 0,
                vertical ? Clamp(c.yMin(), c.yMax(), v.yMin(), v.yMax(), true) : 0};
    content->anchoredPosition = content->anchoredPosition + Vector2{fix.x / scale.x, fix.y / scale.y};
    Vector2 after = normalizedPosition();
    // A drag against the end is undone by the correction, so it raises no event.
    if (after == before) return;
    auto listeners = onValueChanged;
    for (auto& listener : listeners) listener(after);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    Vector2 d = canvas->ScreenToCanvas(e.delta);
    MoveContent({horizontal ? d.x : 0, vertical ? d.y : 0});
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    // The wheel scrolls a vertical list up and down, a horizontal-only one sideways.
    Vector2 step = e.scrollDelta * scrollSensitivity;
    if (vertical) {
        // A positive wheel step lowers the content, bringing its upper part into view.
        MoveContent({0, -step.y});
    } else if (horizontal) {
        MoveContent({step.y != 0 ? step.y : -step.x, 0});
    }
}

}  // namespace crumple
