/*
 * Stacks the active children along one axis by rewriting their anchors, pivots and positions, then
 * optionally sizes its own rectangle to hold them. Inactive children and those without a
 * RectTransform take no space.
 */
#include "platform/ui/list_layout.h"

#include "platform/ui/rect_transform.h"

namespace crumple {

void ListLayout::Arrange() {
    RectTransform* self = GetComponent<RectTransform>();
    bool vertical = axis == Axis::Vertical;
    // Rows run down from the top, columns right from the left.
    float along = padding;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!go.activeSelf() || !rt) continue;
        if (vertical) {
            rt->anchorMin = {stretchChildren ? 0.0f : 0.5f, 1};
            rt->anchorMax = {stretchChildren ? 1.0f : 0.5f, 1};
            rt->pivot = {0.5f, 1};
            // The anchors span the parent here, so the size is an offset from the parent's:
            // padding 10 gives -20, 10 off each side.
            if (stretchChildren) rt->sizeDelta.x = -2 * padding;
            rt->anchoredPosition = {0, -along};
            along += rt->sizeDelta.y + spacing;
        } else {
            rt->anchorMin = {0, stretchChildren ? 0.0f : 0.5f};
            rt->anchorMax = {0, stretchChildren ? 1.0f : 0.5f};
            rt->pivot = {0, 0.5f};
            if (stretchChildren) rt->sizeDelta.y = -2 * padding;
            rt->anchoredPosition = {along, 0};
            along += rt->sizeDelta.x + spacing;
        }
    }
    if (!fitContent || !self) return;
    // Drops the spacing after the last child. Padding 10, spacing 5 and two rows of 20 bring along
    // to 60, so length is 65; with no children it is 20.
    float length = along - (along > padding ? spacing : 0) + padding;
    if (vertical) {
        self->sizeDelta.y = length;
    } else {
        self->sizeDelta.x = length;
    }
}

}  // namespace crumple
