/*
 * Holds an on/off state mirrored by a checkmark object; Press flips it with a click sound, and
 * listeners hear only real changes.
 */
#include "platform/ui/toggle.h"

#include "platform/audio.h"

namespace crumple {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    auto listeners = onValueChanged;
    for (auto& listener : listeners) listener(on);
}

bool Toggle::Press() {
    // A refused press returns false with no sound or change.
    if (!interactable || !isActiveAndEnabled()) return false;
    Audio::PlayUISound("click1", 0.3f);
    SetIsOn(!isOn_);
    return true;
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace crumple
