/*
 * Edits a line of UTF-8 text from the keyboard while its object is the one selected in
 * EventSystem, which alone holds the focus. Update feeds input to Type, Backspace and Submit.
 * Edits end in SetText, which ignores an unchanged value and otherwise refreshes the visuals
 * before telling listeners.
 */
#include "platform/ui/input_field.h"

#include "platform/input.h"

namespace crumple {
namespace {

// Number of UTF-8 characters (lead bytes) in the text.
int CountChars(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void InputField::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Changed();
}

bool InputField::isFocused() const { return EventSystem::selected() == &gameObject(); }

void InputField::ActivateInputField() {
    if (interactable && isActiveAndEnabled()) EventSystem::SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus goes first, so listeners see the field unfocused and a nested call returns at the
    // check above instead of ending the edit twice.
    EventSystem::SetSelected(nullptr);
    // Iterating a copy lets a listener change the list during the loop.
    auto listeners = onEndEdit;
    for (auto& listener : listeners) listener(text_);
}

void InputField::Type(std::string_view utf8) {
    // Built aside so that a whole batch of input raises one change.
    std::string next = text_;
    for (std::size_t i = 0; i < utf8.size();) {
        // Whole characters only, and no control characters (a one-line field).
        std::size_t len = 1;
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) len = 4; else if (lead >= 0xE0) len = 3; else if (lead >= 0xC0) len = 2;
        std::string_view ch = utf8.substr(i, len);
        i += len;
        if (lead < 0x20 || lead == 0x7F) continue;
        // A limit of 0 or less means none; it counts characters, not bytes.
        if (characterLimit > 0 && CountChars(next) >= characterLimit) break;
        next += ch;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the lead byte: for 61 C3 A9, cut goes from 2 to 1, leaving 61.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    SetText(text_.substr(0, cut));
}

void InputField::Submit() {
    auto listeners = onSubmit;
    for (auto& listener : listeners) listener(text_);
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!isFocused()) return;
    if (!Input::inputString().empty()) Type(Input::inputString());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter)) {
        Submit();
    } else if (Input::GetKeyDown(Key::Escape)) {
        DeactivateInputField();
    }
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::Changed() {
    Refresh();
    auto listeners = onValueChanged;
    for (auto& listener : listeners) listener(text_);
}

}  // namespace crumple
