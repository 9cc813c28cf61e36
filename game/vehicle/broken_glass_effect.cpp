#include "game/vehicle/broken_glass_effect.h"

#include "platform/camera.h"

namespace crumple {

void BrokenGlassEffect::Awake() {
    _imageComponent = GetComponent<Image>();
    if (Camera* cam = Camera::main()) {
        _postProcessVolume = cam->GetComponent<PostProcessVolume>();
        if (!_postProcessVolume) _postProcessVolume = cam->gameObject().AddComponent<PostProcessVolume>();
    }
    if (_imageComponent) _imageComponent->color.a = 0;
}

void BrokenGlassEffect::GetDamaged() {
    if (!isTweenCompleted) return;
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

}  // namespace crumple
