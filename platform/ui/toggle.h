#pragma once
#include <functional>
#include <vector>

#include "platform/ui/pointer_events.h"

namespace crumple {

// An on/off switch: a click flips it; its check mark object is shown while it is on.
class Toggle : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<GameObject> checkmark;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Flips it as a click would; false when inactive or not interactable.
    bool Press();

    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    void Start() override { ShowCheckmark(); }

private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace crumple
