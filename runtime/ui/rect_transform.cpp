/*
 * Reports an element's rectangle relative to its pivot, in canvas units or on screen, resolving
 * the geometry anew on each call. The screen form converts the corners of the canvas form through
 * the nearest Canvas.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "runtime/ui/ui_layout.h"

namespace crumple {

Rect RectTransform::rect() const {
    UiGeometry g;
    // Without resolved geometry, sizeDelta stands in for the size: width 100 with pivot 0.5 starts
    // at -50.
    if (!ResolveGeometry(gameObject(), g)) return {-sizeDelta.x * pivot.x, -sizeDelta.y * pivot.y, sizeDelta.x, sizeDelta.y};
    Vector2 pivotLocal{g.local.x + g.local.width * pivot.x, g.local.y + g.local.height * pivot.y};
    return {g.local.x - pivotLocal.x, g.local.y - pivotLocal.y, g.local.width, g.local.height};
}

Rect RectTransform::canvasRect() const {
    UiGeometry g;
    if (!ResolveGeometry(gameObject(), g)) return {};
    return g.toCanvas.Apply(g.local);
}

Rect RectTransform::screenRect() const {
    Canvas* c = canvas();
    if (!c) return {};
    Rect r = canvasRect();
    Vector2 a = c->CanvasToScreen(r.min()), b = c->CanvasToScreen(r.max());
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace crumple
