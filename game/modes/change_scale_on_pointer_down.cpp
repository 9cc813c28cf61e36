/*
 * Scales the object on press and release. Awake saves the scale to return to, and both handlers go
 * through ScaleTo, which keeps a single tween in scaling_.
 */
#include "game/modes/change_scale_on_pointer_down.h"

#include "platform/engine/component_class.h"

namespace crumple {

void ChangeScaleOnPointerDown::Awake() { originalScale_ = transform().localScale; }

void ChangeScaleOnPointerDown::OnPointerDown(const PointerEventData&) { ScaleTo(ScaleChange); }

void ChangeScaleOnPointerDown::OnPointerUp(const PointerEventData&) {
    ScaleTo(UseOriginal111Scale ? Vector3{1, 1, 1} : originalScale_);
}

void ChangeScaleOnPointerDown::ScaleTo(Vector3 scale) {
    // A release within 0.25 s finds the press tween still running. Without this, two tweens would
    // pull the same scale towards different ends.
    scaling_.Kill();
    // Unscaled time: the buttons of the pause panel must give while the game stands still.
    scaling_ = Tweens::Scale(transform(), scale, duration).SetUpdate(true).SetTarget(gameObject());
}

void ChangeScaleOnPointerDown::Describe(ComponentClass<ChangeScaleOnPointerDown>& c) {
    c.Field("ScaleChange", &ChangeScaleOnPointerDown::ScaleChange)
        .Field("UseOriginal111Scale", &ChangeScaleOnPointerDown::UseOriginal111Scale);
}

}  // namespace crumple
