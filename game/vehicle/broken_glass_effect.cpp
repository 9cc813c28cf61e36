#include "game/vehicle/broken_glass_effect.h"

#include "platform/camera.h"
#include "platform/engine/component_class.h"

namespace crumple {

void BrokenGlassEffect::Awake() {
    _imageComponent = GetComponent<Image>();
    FindPostProcessVolume();
    if (_imageComponent) _imageComponent->color.a = 0;
}

// The main camera's volume, added when the camera has none.
void BrokenGlassEffect::FindPostProcessVolume() {
    if (Camera* cam = Camera::main()) {
        _postProcessVolume = cam->GetComponent<PostProcessVolume>();
        if (!_postProcessVolume) _postProcessVolume = cam->gameObject().AddComponent<PostProcessVolume>();
    }
}

void BrokenGlassEffect::GetDamaged() {
    // A play screen that is still being built (the old scene plays on meanwhile) already holds
    // Instance; it shows nothing until its scene runs.
    if (!isTweenCompleted || !isActiveAndEnabled()) return;
    // Looked up again when missing: a main camera that came after the screen is greyed too.
    if (!_postProcessVolume) FindPostProcessVolume();
    _tween.Kill();
    isTweenCompleted = false;
    if (PostProcessVolume* volume = _postProcessVolume.get()) {
        float saturation = volume->colorGrading.saturation;
        volume->colorGrading.saturation = kGreySaturation;
        Tweens::To([volume] { return volume->colorGrading.saturation; },
                   [volume](float s) { volume->colorGrading.saturation = s; }, saturation, kDuration)
            .SetTarget(*volume);
    }
    if (!_imageComponent) {
        _tween = Tweens::DelayedCall(kDuration, [this] { isTweenCompleted = true; }).SetTarget(*this);
        return;
    }
    _imageComponent->color.a = kFlashAlpha;
    _tween = Tweens::Fade(*_imageComponent, 0, kDuration).OnComplete([this] { isTweenCompleted = true; });
}

void BrokenGlassEffect::Describe(ComponentClass<BrokenGlassEffect>& c) {
    c.Operation("GetDamaged", &BrokenGlassEffect::GetDamaged);
}

}  // namespace crumple
