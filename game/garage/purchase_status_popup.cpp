/*
 * Shows the purchase popup with its sound and holds one action until HidePopup runs it.
 */
#include "game/garage/purchase_status_popup.h"

#include "platform/audio.h"
#include "platform/engine/component_class.h"

namespace crumple {

void PurchaseStatusPopup::Awake() {
    if (SuccesPopup) SuccesPopup->SetActive(false);
}

void PurchaseStatusPopup::ShowSuccessPopup(std::function<void()> onHide) {
    if (onHide) onHidePopup = std::move(onHide);
    Audio::PlaySound("CarBuy");
    if (SuccesPopup) SuccesPopup->SetActive(true);
}

void PurchaseStatusPopup::HidePopup(Ref<GameObject> popup) {
    // Taken out and cleared before it runs, so it runs once and an action that shows the popup
    // again can store a new one.
    std::function<void()> action = std::move(onHidePopup);
    onHidePopup = nullptr;
    if (popup) popup->SetActive(false);
    if (action) action();
}

void PurchaseStatusPopup::Describe(ComponentClass<PurchaseStatusPopup>& c) {
    c.Field("SuccesPopup", &PurchaseStatusPopup::SuccesPopup).Operation("HidePopup", &PurchaseStatusPopup::HidePopup);
}

}  // namespace crumple
