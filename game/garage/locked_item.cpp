/*
 * Keeps a lock over an item until the item is recorded as unlocked or the player's level is high
 * enough. The check runs at every enable, and both it and UnlockItem end in Open, which swaps the
 * lock for the object it hid. The count of watched ads lives in the preferences.
 */
#include "game/garage/locked_item.h"

#include "game/garage/garage_canvas.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/prefs.h"

namespace crumple {

void LockedItem::OnEnable() {
    // Either condition is enough to open: with LevelRequired 5 and no recorded unlock, level 4
    // keeps the lock and level 5 opens it.
    if (!GameData::IsItemUnlocked(ItemName) && GameData::Level() < LevelRequired) {
        if (itemToSetActiveOnUnlock) itemToSetActiveOnUnlock->SetActive(false);
        if (LevelRequiredText) LevelRequiredText->text = std::to_string(LevelRequired);
        return;
    }
    // Reaching the level opens the item without recording it.
    Open();
}

// The key is built from ItemName, so locks with the same name share one count; an unset count
// reads as 0.
int LockedItem::AdsWatched() const { return PrefsStore::GetInt(Format(GameConstants::AdsWatchedToUnlock, ItemName), 0); }

void LockedItem::setAdsWatched(int count) { PrefsStore::SetInt(Format(GameConstants::AdsWatchedToUnlock, ItemName), count); }

void LockedItem::UnlockItem() {
    // Recorded before opening, so the next OnEnable opens the item even below LevelRequired.
    GameData::UnlockItem(ItemName);
    Open();
}

void LockedItem::Open() {
    if (itemToSetActiveOnUnlock) itemToSetActiveOnUnlock->SetActive(true);
    gameObject().SetActive(false);
}

void LockedItem::UnlockNowButton() {
    if (GarageCanvas::Instance) GarageCanvas::Instance->ShowLockedItemPopup(this);
}

void LockedItem::Describe(ComponentClass<LockedItem>& c) {
    c.Field("ItemName", &LockedItem::ItemName)
        .Field("LevelRequired", &LockedItem::LevelRequired)
        .Field("AdsToUnlock", &LockedItem::AdsToUnlock)
        .Field("MoneyCost", &LockedItem::MoneyCost)
        .Field("LevelRequiredText", &LockedItem::LevelRequiredText)
        .Field("itemToSetActiveOnUnlock", &LockedItem::itemToSetActiveOnUnlock)
        .Operation("UnlockNowButton", &LockedItem::UnlockNowButton);
}

}  // namespace crumple
