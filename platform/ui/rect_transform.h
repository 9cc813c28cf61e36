#pragma once
// Where a widget sits inside its parent's rectangle.
//
// The anchors (0..1 of the parent's width and height) mark a region of the parent; equal
// anchors mark a point. The widget's size is that region's size plus sizeDelta, and its
// pivot (0..1 of its own size) sits at anchoredPosition from the region's pivot point. So a
// widget anchored to a corner keeps its distance from that corner, and one with anchors
// (0,0)-(1,1) stretches with its parent, whatever the screen's aspect.
//
// The object's Transform adds a scale about the pivot (children scale with it) and, for
// drawing, a rotation about the pivot. Objects without a RectTransform under a canvas fill
// their parent.
#include "platform/engine.h"
#include "platform/ui/rect.h"

namespace crumple {

class Canvas;

class RectTransform : public Component {
public:
    static void Describe(ComponentClass<RectTransform>& c);  // the fields scene files set
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, less an inset on every side.
    void Stretch(float inset = 0) {
        SetAnchors({0, 0}, {1, 1});
        pivot = {0.5f, 0.5f};
        anchoredPosition = {};
        sizeDelta = {-2 * inset, -2 * inset};
    }
    // A fixed size at a point of the parent (anchor and pivot both at that point).
    void Place(Vector2 anchor, Vector2 offset, Vector2 size) {
        SetAnchors(anchor, anchor);
        pivot = anchor;
        anchoredPosition = offset;
        sizeDelta = size;
    }

    // The unscaled rectangle relative to the pivot (like the parent-space size).
    Rect rect() const;
    // Where it is on its canvas now, in canvas units, scale of the ancestors included.
    Rect canvasRect() const;
    // Where it is on the screen, in pixels (origin lower-left).
    Rect screenRect() const;
    Canvas* canvas() const;
};

}  // namespace crumple
