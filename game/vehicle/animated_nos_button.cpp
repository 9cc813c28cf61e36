/*
 * Turns the press and release events of the Button beside it into SetPressing, which records the
 * state and plays or stops the animator. Separately, LateUpdate copies the player car's nitro
 * level into the fill image.
 */
#include "game/vehicle/animated_nos_button.h"

#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health_ui.h"
#include "platform/engine/component_class.h"

namespace crumple {

void AnimatedNosButton::Start() {
    if (auto* button = GetComponent<Button>()) {
        button->onPress.push_back([this] { SetPressing(true); });
        button->onRelease.push_back([this] { SetPressing(false); });
    }
}

// The animator's bool "pressing": its state of that name plays while held.
void AnimatedNosButton::SetPressing(bool pressing) {
    pressing_ = pressing;
    if (!animator) return;
    if (pressing && animator->HasState("pressing")) {
        animator->Play("pressing");
    } else if (!pressing) {
        animator->Stop();
    }
}

void AnimatedNosButton::LateUpdate() {
    // Asked again on each frame while the reference is empty; until a car is found the fill keeps
    // its last value.
    if (!controllerV3) controllerV3 = CarContainer::PlayerController();
    if (controllerV3 && NoSFILLImage) NoSFILLImage->fillAmount = CarHealthUI::NitroFill(*controllerV3);
}

void AnimatedNosButton::Describe(ComponentClass<AnimatedNosButton>& c) {
    c.Field("NoSFILLImage", &AnimatedNosButton::NoSFILLImage).Field("animator", &AnimatedNosButton::animator);
}

}  // namespace crumple
