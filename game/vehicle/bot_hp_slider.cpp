/*
 * Drives one floating bar from two sides. Callers push values in through the setters, while
 * LateUpdate runs Follow to project a point above the parent car onto the canvas and place the
 * panel there. Awake first puts every piece into a neutral state, so a bar that is never filled in
 * shows full and unlabelled. Each scene reference is checked before use, so a template may leave
 * pieces out.
 */
#include "game/vehicle/bot_hp_slider.h"

#include <cmath>

#include "game/services/color_blind.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/render/screen.h"
#include "platform/tween.h"

namespace crumple {
namespace {

// Avatars are told apart by colour until their pictures come: the id walks round the hues.
Color AvatarColor(int id) {
    // Each id steps 0.137 of a turn. Id 10 gives 1.37, wrapped to 0.37 and scaled to 2.22: sector
    // 2, x 0.22, so green with a little blue. The id must not be negative, or the index below
    // would be too; SetAvatar sees to that.
    float hue = std::fmod(static_cast<float>(id) * 0.137f, 1.0f) * 6;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    Color c[6] = {{1, x, 0, 1}, {x, 1, 0, 1}, {0, 1, x, 1}, {0, x, 1, 1}, {x, 0, 1, 1}, {1, 0, x, 1}};
    Color pick = c[static_cast<int>(hue) % 6];
    // Lifts the channels into 0.35 to 0.95, so no avatar comes out black or glaring.
    return {0.35f + 0.6f * pick.r, 0.35f + 0.6f * pick.g, 0.35f + 0.6f * pick.b, 1};
}

}  // namespace

void BotHPSlider::Awake() {
    SetLeaderMark(false);
    SetNickname("");
    SetLevel(0);
    SetAvatar(-1);
    if (_slider) _slider->SetValueWithoutNotify(1);
    if (_damageImage) _damageImage->fillAmount = 1;
    if (ColorBlind::Enabled()) UseColors(ColorBlind::Safe());
}

void BotHPSlider::UseColors(const HealthColors& colors) {
    Image* fill = SliderFill ? SliderFill->GetComponent<Image>() : nullptr;
    if (fill) fill->color = colors.hitPoints;
    if (_damageImage) _damageImage->color = colors.hitPointsLost;
}

void BotHPSlider::UpdateSliderValue(float value) {
    // The bar jumps at once, without running the slider's change listeners.
    if (_slider) _slider->SetValueWithoutNotify(value);
    if (!_damageImage) return;
    // The lost hit points stay visible for a moment before the trail catches up.
    Tweens::Kill(*_damageImage);
    // Every call starts the delay afresh, so under rapid hits the trail waits until a second after
    // the last one.
    Tweens::Fill(*_damageImage, value, kTrailTime).SetDelay(kTrailDelay);
}

void BotHPSlider::SetLeaderMark(bool state) {
    if (_leaderMark) _leaderMark->SetActive(state);
}

void BotHPSlider::SetNickname(const std::string& nickname) {
    if (_nickName) _nickName->text = nickname;
}

void BotHPSlider::SetLevel(int level) {
    if (_levelObject) _levelObject->SetActive(level > 0);
    if (_level && level > 0) _level->text = std::to_string(level);
}

void BotHPSlider::SetAvatar(int avatarID) {
    if (!_avatar) return;
    _avatar->gameObject().SetActive(avatarID >= 0);
    if (avatarID >= 0) _avatar->color = AvatarColor(avatarID);
}

// Follow switches only the panel, so the bar stays hidden even when the car comes back into view.
void BotHPSlider::HideSlider() {
    if (SliderBack) SliderBack->SetActive(false);
    if (SliderFill) SliderFill->SetActive(false);
}

void BotHPSlider::DestroyCanvas() { Destroy(&gameObject()); }

void BotHPSlider::LateUpdate() { Follow(); }

void BotHPSlider::Follow() {
    if (!panel) return;
    Camera* camera = Camera::main();
    Canvas* canvas = panel->canvas();
    if (!camera || !canvas) return;
    Transform* car = transform().parent();
    Vector3 top = (car ? car->position() : transform().position()) + Vector3{0, height, 0};
    Vector3 viewport = camera->WorldToViewportPoint(top);
    // A car right by the camera fills the view; its bar would only cover the play screen.
    bool near = (top - camera->transform().position()).sqrMagnitude() < kNearCamera * kNearCamera;
    // The margin of a tenth of the screen lets the bar slide past the edge before it goes. Points
    // behind the camera can still project inside the view, hence the test on z.
    bool inView = !near && viewport.z > 0 && viewport.x > -0.1f && viewport.x < 1.1f && viewport.y > -0.1f && viewport.y < 1.1f;
    // The panel must not hold this component: hiding it would stop the LateUpdate that shows it
    // again.
    if (panel->gameObject().activeSelf() != inView) panel->gameObject().SetActive(inView);
    if (!inView) return;
    Vector2 pixels{viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height())};
    // Both anchors in the lower left corner make the position count from there; the pivot stands
    // the panel's bottom centre on the point.
    panel->anchorMin = panel->anchorMax = Vector2{0, 0};
    panel->pivot = {0.5f, 0};
    panel->anchoredPosition = canvas->ScreenToCanvas(pixels);
}

void BotHPSlider::Describe(ComponentClass<BotHPSlider>& c) {
    c.Field("_slider", &BotHPSlider::_slider)
        .Field("_damageImage", &BotHPSlider::_damageImage)
        .Field("_leaderMark", &BotHPSlider::_leaderMark)
        .Field("_nickName", &BotHPSlider::_nickName)
        .Field("_level", &BotHPSlider::_level)
        .Field("_levelObject", &BotHPSlider::_levelObject)
        .Field("_avatar", &BotHPSlider::_avatar)
        .Field("SliderBack", &BotHPSlider::SliderBack)
        .Field("SliderFill", &BotHPSlider::SliderFill)
        .Field("panel", &BotHPSlider::panel)
        .Field("height", &BotHPSlider::height);
}

}  // namespace crumple
