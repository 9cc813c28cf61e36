#pragma once
// Where every widget is: one pass over the active canvases, in drawing order (canvases by
// sorting order, then each tree depth first), shared by drawing and by the pointer.
#include <vector>

#include "platform/ui.h"

namespace crumple {

// A per-axis scale and an offset: canvas point = offset + scale * local point.
struct UiAffine {
    Vector2 scale{1, 1};
    Vector2 offset{};
    Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Rect Apply(Rect r) const {
        Vector2 a = Apply(r.min()), b = Apply(r.max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
};

struct UiNode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    Rect rect;        // on the canvas, canvas units
    Rect clip;        // what of the canvas its masks leave visible
    float rotation = 0;  // degrees about the pivot, anticlockwise, for drawing
    Vector2 pivot;    // on the canvas
    Vector2 scale{1, 1};  // its own scale times its parents': what its texts are drawn at
};

// The geometry of one object in its canvas; false when it is not under an active canvas.
struct UiGeometry {
    Rect local;       // in the parent's local space, unscaled
    UiAffine toCanvas;  // local space of this object (its own scale included) to canvas
    Canvas* canvas = nullptr;
};
bool ResolveGeometry(const GameObject& object, UiGeometry& out);

class UiLayout {
public:
    // Every active canvas, in drawing order.
    static std::vector<Canvas*> Canvases();
    // Arranges list layouts, then places every active object under the canvases.
    static void Build(std::vector<UiNode>& out);
};

}  // namespace crumple
