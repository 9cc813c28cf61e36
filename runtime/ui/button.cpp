#include "platform/ui/button.h"

#include "platform/audio.h"

namespace crumple {

void Button::Fire(const std::vector<std::function<void()>>& listeners) {
    auto copy = listeners;  // a listener may change the list
    for (auto& listener : copy) listener();
}

bool Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (!clickSound.empty()) Audio::PlayUISound(clickSound, clickVolume);
    Fire(onClick);
    return true;
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return held_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable) return;
    held_ = true;
    Fire(onPress);
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!held_) return;
    held_ = false;
    Fire(onRelease);
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnDisable() {
    // A button hidden while held lets go, so a hold control never sticks on.
    if (held_) {
        held_ = false;
        Fire(onRelease);
    }
}

}  // namespace crumple
