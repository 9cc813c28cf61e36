/*
 * Sells one locked item at a time, for money or for rewarded ads. Show stores the item in
 * lockedItem, and the later button presses and the ad callback act on that reference. Both ways to
 * pay end in the item's own UnlockItem, which records the unlock and removes the lock, after which
 * the panel hides.
 */
#include "game/garage/locked_item_popup.h"

#include <cmath>

#include "game/garage/garage_canvas.h"
#include "game/garage/locked_item.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/services.h"

namespace crumple {

void LockedItemPopup::Awake() {
    if (PopupPanel) PopupPanel->SetActive(false);
}

void LockedItemPopup::Show(LockedItem& item) {
    lockedItem = &item;
    if (PopupPanel) PopupPanel->SetActive(true);
    if (PopupTitle) {
        PopupTitle->text = FormatPositional(Services::localization().Get("reachlevel"), {std::to_string(item.LevelRequired)});
    }
    // The cast to an integer keeps decimals out of the label: 1500 prints as "1500", not
    // "1500.000000".
    if (MoneyPriceText) MoneyPriceText->text = std::to_string(static_cast<long long>(std::trunc(item.MoneyCost)));
    ShowProgress();
}

void LockedItemPopup::Hide() {
    if (PopupPanel) PopupPanel->SetActive(false);
}

void LockedItemPopup::ShowProgress() {
    if (AdsProgressText && lockedItem) {
        AdsProgressText->text = std::to_string(lockedItem->AdsWatched()) + "/" + std::to_string(lockedItem->AdsToUnlock);
    }
}

void LockedItemPopup::UnlockWithMoney() {
    LockedItem* item = lockedItem.get();
    if (!item) return;
    // The exact price is enough: 1500 money buys an item costing 1500 and leaves 0. With less,
    // nothing is taken and the money shop opens instead.
    if (GameData::Money() >= item->MoneyCost) {
        GameData::setMoney(GameData::Money() - item->MoneyCost);
        Audio::PlaySound("CarBuy");
        item->UnlockItem();
        TopBar::UpdateTopBar();
        Hide();
        // Saved last, after both the payment and the unlock have been made.
        GameData::Save(false);
        return;
    }
    if (GarageCanvas::Instance) GarageCanvas::Instance->OpenShopPanelMoney();
    Hide();
}

void LockedItemPopup::WatchVideoToUnlock() {
    // The ad finishes later, so the callback holds a Ref and tests it in case the popup is gone by
    // then.
    Ref<LockedItemPopup> self(this);
    AdController::ShowRewarded("[LockedItemPopup].WatchVideoToUnlock()", [self] {
        if (self) self->CompleteMethod();
    });
}

void LockedItemPopup::CompleteMethod() {
    LockedItem* item = lockedItem.get();
    if (!item) return;
    item->setAdsWatched(item->AdsWatched() + 1);
    // With AdsToUnlock 3, the second ad only updates the text to "2/3"; the third makes the count
    // 3 and unlocks the item.
    if (item->AdsWatched() >= item->AdsToUnlock) {
        Audio::PlaySound("CarBuy");
        item->UnlockItem();
        Hide();
    } else {
        ShowProgress();
    }
}

void LockedItemPopup::Describe(ComponentClass<LockedItemPopup>& c) {
    c.Field("PopupPanel", &LockedItemPopup::PopupPanel)
        .Field("PopupTitle", &LockedItemPopup::PopupTitle)
        .Field("AdsProgressText", &LockedItemPopup::AdsProgressText)
        .Field("MoneyPriceText", &LockedItemPopup::MoneyPriceText)
        .Operation("Hide", &LockedItemPopup::Hide)
        .Operation("UnlockWithMoney", &LockedItemPopup::UnlockWithMoney)
        .Operation("WatchVideoToUnlock", &LockedItemPopup::WatchVideoToUnlock);
}

}  // namespace crumple
