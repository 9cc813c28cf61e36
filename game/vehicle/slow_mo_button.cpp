/*
 * Lowers the global time scale and counts down to restoring it, using the image's fillAmount
 * itself as the timer. StartSlowMotion sets the scale and refills the image; Update drains it
 * until it is empty or normal time is found to be back. Both endings go through
 * HideSlowMoButtonEffect, which clears the flag that keeps the countdown running.
 */
#include "game/vehicle/slow_mo_button.h"

#include "game/progression/session_data.h"
#include "game/vehicle/car_health.h"
#include "platform/engine/component_class.h"

namespace crumple {

void SlowMoButton::Awake() {
    if (SessionData::Online()) {
        Destroy(&gameObject());  // time is shared online
        return;
    }
    _rectTransform = GetComponent<RectTransform>();
    // Starts with the effect hidden, however the scene was saved.
    HideSlowMoButtonEffect();
}

void SlowMoButton::ShowSlowMoButtonEffect() {
    if (SlowMoImageActive) {
        SlowMoImageActive->gameObject().SetActive(true);
        SlowMoImageActive->fillAmount = 1;
    }
    if (SlowMoTextActive) SlowMoTextActive->SetActive(true);
    _slowMoActive = true;
}

void SlowMoButton::HideSlowMoButtonEffect() {
    if (SlowMoImageActive) SlowMoImageActive->gameObject().SetActive(false);
    if (SlowMoTextActive) SlowMoTextActive->SetActive(false);
    _slowMoActive = false;
}

void SlowMoButton::Update() {
    if (!_slowMoActive || !SlowMoImageActive) return;
    // Ended elsewhere: continuing from a pause, a restart or a wreck brings normal time back.
    if (Time::timeScale() >= 1) {
        HideSlowMoButtonEffect();
        return;
    }
    // Unscaled time keeps the countdown in real seconds despite the slowed clock: a frame of 0.02
    // s takes 0.002 off the fill, so 500 such frames empty it.
    SlowMoImageActive->fillAmount -= Time::unscaledDeltaTime() / SlowMoTime;
    if (SlowMoImageActive->fillAmount > 0) return;
    if (Time::timeScale() > 0) Time::setTimeScale(1);  // a pause that began meanwhile holds
    HideSlowMoButtonEffect();
}

void SlowMoButton::StartSlowMotion() {
    Time::setTimeScale(CarHealth::kWreckTimeScale);
    ShowSlowMoButtonEffect();
}

void SlowMoButton::Describe(ComponentClass<SlowMoButton>& c) {
    c.Field("SlowMoImageActive", &SlowMoButton::SlowMoImageActive)
        .Field("SlowMoTextActive", &SlowMoButton::SlowMoTextActive)
        .Operation("StartSlowMotion", &SlowMoButton::StartSlowMotion);
}

}  // namespace crumple
