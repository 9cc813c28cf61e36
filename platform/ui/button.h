#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace crumple {

// A clickable widget. It tints the Image on its object by state and clicks with a sound.
// onPress and onRelease follow the pointer going down and up on it (hold buttons use them).
class Button : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<Button>& c);  // the fields scene files set
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
    std::string clickSound = "click1";  // empty: silent
    float clickVolume = 0.3f;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    // Clicks the button as a pointer would; false when it is inactive or not interactable.
    bool Press();
    bool isHeld() const { return held_; }
    // The multiplier applied to the object's Image colour for the current state.
    Color tint() const;

    unsigned pointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    static void Fire(const std::vector<std::function<void()>>& listeners);
    bool held_ = false;
};

}  // namespace crumple
