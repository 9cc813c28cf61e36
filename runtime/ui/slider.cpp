/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input becomes a share of the slider's width, and SetValue notifies listeners only when the
 * constrained value differs.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/canvas.h"

namespace crumple {

float Slider::Constrain(float v) const {
    // The ends may be given in reverse; normalizedValue copes too, as 7 in a range from 10 to 0
    // gives -3 / -10 = 0.3.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float next = Constrain(v);
    // Compared after constraining, so dragging past an end or within one whole number stays
    // silent.
    if (next == value_) return;
    SetValueWithoutNotify(next);
    auto listeners = onValueChanged;
    for (auto& listener : listeners) listener(value_);
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!interactable) return;
    RectTransform* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    Rect r = rt->canvasRect();
    if (r.width <= 0) return;
    float x = canvas->ScreenToCanvas(e.position).x;
    // Pointer at 150 on a slider starting at 100 and 200 wide gives 0.25.
    SetNormalizedValue(Mathf::Clamp01((x - r.x) / r.width));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0, fillRect->anchorMin.y};
        fillRect->anchorMax = {t, fillRect->anchorMax.y};
    }
    if (handleRect) {
        handleRect->anchorMin = {t, handleRect->anchorMin.y};
        handleRect->anchorMax = {t, handleRect->anchorMax.y};
    }
}

}  // namespace crumple
