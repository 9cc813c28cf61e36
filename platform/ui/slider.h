#pragma once
#include <functional>
#include <vector>

#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace crumple {

// A value between minValue and maxValue, set by pressing or dragging along it (left to
// right). The fill rectangle's right anchor and the handle's anchors follow the value.
class Slider : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<Slider>& c);  // the fields scene files set
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    void SetValue(float v);            // clamped (and rounded with wholeNumbers); notifies on change
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    unsigned pointerEvents() const override { return kPointerDown | kDrag | kBeginDrag; }
    void OnPointerDown(const PointerEventData& e) override { FollowPointer(e); }
    void OnBeginDrag(const PointerEventData& e) override { FollowPointer(e); }
    void OnDrag(const PointerEventData& e) override { FollowPointer(e); }
    void Start() override { UpdateVisuals(); }

private:
    float Constrain(float v) const;
    void FollowPointer(const PointerEventData& e);
    void UpdateVisuals();
    float value_ = 0;
};

}  // namespace crumple
