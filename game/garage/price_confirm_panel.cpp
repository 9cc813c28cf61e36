/*
 * Holds one pair of actions between opening and closing and runs at most one of them: both buttons
 * go through Close, which hides the panel and empties the pair before the chosen action runs.
 */
#include "game/garage/price_confirm_panel.h"

#include "game/modes/whole_numbers.h"
#include "platform/engine/component_class.h"

namespace crumple {

void ConfirmationPanel::Start() {
    if (Image* image = GetComponent<Image>()) _image = Ref<Image>(image);
    SetInteractable(false);
    onConfirmAction = onCancelAction = nullptr;
    if (Panel) Panel->SetActive(false);
}

void ConfirmationPanel::OpenConfirmPanel(float price, std::function<void()> confirmAction, std::function<void()> cancelAction) {
    if (Panel) Panel->SetActive(true);
    if (PriceText) PriceText->text = RoundedText(price);
    // A second opening replaces the pending pair without running either of the old actions.
    onConfirmAction = std::move(confirmAction);
    onCancelAction = std::move(cancelAction);
    SetInteractable(true);
}

void ConfirmationPanel::ConfirmPurchase() { Close(onConfirmAction); }
void ConfirmationPanel::CancelConfirmation() { Close(onCancelAction); }

void ConfirmationPanel::Close(std::function<void()>& action) {
    // The parameter refers to one of the two members cleared on the next line, so the action has
    // to be moved out first or it would be lost.
    std::function<void()> run = std::move(action);
    onConfirmAction = onCancelAction = nullptr;
    SetInteractable(false);
    if (Panel) Panel->SetActive(false);
    if (run) run();
}

void ConfirmationPanel::SetInteractable(bool state) {
    if (_image) _image->setEnabled(state);
}

void ConfirmationPanel::Describe(ComponentClass<ConfirmationPanel>& c) {
    c.Field("PriceText", &ConfirmationPanel::PriceText)
        .Field("Panel", &ConfirmationPanel::Panel)
        .Operation("ConfirmPurchase", &ConfirmationPanel::ConfirmPurchase)
        .Operation("CancelConfirmation", &ConfirmationPanel::CancelConfirmation);
}

}  // namespace crumple
