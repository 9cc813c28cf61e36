#pragma once
// The cracked-screen flash of a hard hit on the player's car: the picture drains of colour
// and a crack image flashes and fades over 3 s. Calls during a flash are ignored.
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace crumple {

class BrokenGlassEffect : public Component {
public:
    static void Describe(ComponentClass<BrokenGlassEffect>& c);
    static inline BrokenGlassEffect* Instance = nullptr;
    static constexpr float kDuration = 3;
    static constexpr float kFlashAlpha = 0.8f;
    static constexpr float kGreySaturation = -100;

    Ref<Image> _imageComponent;
    Tween _tween;
    bool isTweenCompleted = true;
    Ref<PostProcessVolume> _postProcessVolume;

    void GetDamaged();

    void Awake() override;

private:
    void FindPostProcessVolume();
};

}  // namespace crumple
