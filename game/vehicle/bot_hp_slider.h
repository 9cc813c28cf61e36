#pragma once
// The hit-point bar that floats above a bot or an online opponent: the bar, a damage trail
// that follows it down a moment later, the nickname, level and avatar, and the leader's
// mark. It sits on the root of the "BotCanvas" template, which the derby puts under a car;
// `panel` follows the point `height` metres above the car on the screen and hides while
// the car is behind the camera or right by it. With the colour-blind option on, the bar and its
// trail take the safe colours.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

struct HealthColors;

class BotHPSlider : public Component {
public:
    static void Describe(ComponentClass<BotHPSlider>& c);
    static constexpr float kTrailDelay = 1, kTrailTime = 0.25f;
    static constexpr float kNearCamera = 6;  // metres; nearer, the bar hides

    // Scene-configured.
    Ref<Slider> _slider;
    Ref<Image> _damageImage;
    Ref<GameObject> _leaderMark;
    Ref<Text> _nickName, _level;
    Ref<GameObject> _levelObject;
    Ref<Image> _avatar;
    Ref<GameObject> SliderBack, SliderFill;
    Ref<RectTransform> panel;
    float height = 2.2f;

    void UpdateSliderValue(float value);
    void SetLeaderMark(bool state);
    void SetNickname(const std::string& nickname);
    void SetLevel(int level);
    void SetAvatar(int avatarID);
    void HideSlider();
    void DestroyCanvas();

    float value() const { return _slider ? _slider->value() : 0; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Follow();
    // The bar in the colour-blind-safe colours when the settings ask for them.
    void UseColors(const HealthColors& colors);
};

}  // namespace crumple
