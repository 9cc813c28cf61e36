#pragma once
// A scroll view: dragging (or the wheel) moves its content inside its viewport, kept
// within the content's bounds. The viewport (this object unless set) clips the content.
#include <functional>
#include <vector>

#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace crumple {

class ScrollRect : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<ScrollRect>& c);  // the fields scene files set
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 40;  // canvas units per wheel step
    std::vector<std::function<void(Vector2)>> onValueChanged;

    // 0..1 on each axis: x 0 shows the left end, y 1 shows the top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    unsigned pointerEvents() const override { return kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

private:
    RectTransform* View() const;
    void MoveContent(Vector2 canvasDelta);
    // How far the content can travel on each axis (never negative).
    Vector2 Travel() const;
};

}  // namespace crumple
