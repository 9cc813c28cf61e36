#pragma once
// A one-line text box. A click focuses it; while focused it takes typed text, Backspace
// deletes, Enter submits (and unfocuses), Escape unfocuses without submitting.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace crumple {

class InputField : public Component, public PointerHandler {
public:
    static void Describe(ComponentClass<InputField>& c);  // the fields scene files set
    bool interactable = true;
    int characterLimit = 0;  // in characters; 0: none
    Ref<Text> textComponent;
    Ref<Text> placeholder;   // shown while the text is empty
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onSubmit;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // What a key press does while focused (also how tests type).
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();

    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEventData&) override;
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Changed();
    std::string text_;
};

}  // namespace crumple
