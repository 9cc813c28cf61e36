#pragma once
// A button that gives under the finger: pressed, it scales to ScaleChange over 0.25 s;
// released, back to (1, 1, 1), or to the scale it had when made when UseOriginal111Scale is off.
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui/pointer_events.h"

namespace crumple {

class ChangeScaleOnPointerDown : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<ChangeScaleOnPointerDown>& c);
    static constexpr float duration = 0.25f;  // seconds
    Vector3 ScaleChange{0.9f, 0.9f, 0.9f};
    bool UseOriginal111Scale = true;

    void Awake() override;
    unsigned pointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void ScaleTo(Vector3 scale);
    Vector3 originalScale_{1, 1, 1};
    Tween scaling_;
};

}  // namespace crumple
