#pragma once
// The slow-motion button's countdown: while slow motion runs its radial fill empties over
// SlowMoTime real seconds, then normal time returns. Normal time brought back sooner (the
// pause panel's continue) ends the countdown there.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class SlowMoButton : public Component {
public:
    static void Describe(ComponentClass<SlowMoButton>& c);
    static inline SlowMoButton* Instance = nullptr;
    static constexpr float SlowMoTime = 10;

    Ref<Image> SlowMoImageActive;
    Ref<GameObject> SlowMoTextActive;
    bool _slowMoActive = false;
    Ref<RectTransform> _rectTransform;

    // The button: time runs at the wreck's slow-motion scale for SlowMoTime real seconds.
    void StartSlowMotion();
    void ShowSlowMoButtonEffect();
    void HideSlowMoButtonEffect();

    void Awake() override;
    void Update() override;
};

}  // namespace crumple
