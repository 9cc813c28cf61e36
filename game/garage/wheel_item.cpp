/*
 * Keeps one rim button's look in step with its selection state and passes a press on to the wheels
 * window. The window prices the rim, puts it on the displayed car and deselects the row; the
 * button then marks itself chosen. The choosed flag outlasts hiding, so an enabled button can
 * redraw its last state.
 */
#include "game/garage/wheel_item.h"

#include "game/garage/rim_sprites.h"
#include "game/garage/sprite_image.h"
#include "game/garage/wheels_upgrades.h"
#include "game/progression/game_constants.h"
#include "platform/engine/component_class.h"

namespace crumple {

void WheelItem::Awake() {
    SetBackImage(UnchosenBackground);
    // An empty ItemSprite is filled from Id, so a picture set in the scene wins over the default
    // one.
    if (ItemSprite.empty()) ItemSprite = RimSprites::Name(Id);
    if (ItemImage) SpriteImage::Apply(*ItemImage, ItemSprite);
}

void WheelItem::OnEnable() { ShowChosen(choosed); }

void WheelItem::SelectItem() {
    // The preview has to come first: it deselects the items of the row, this one included, so
    // marking the button earlier would leave it looking unchosen.
    if (WheelsUpgrades::Instance) WheelsUpgrades::Instance->PreviewWheel(*this);
    ShowChosen(true);
}

void WheelItem::DeselectItem() { ShowChosen(false); }

void WheelItem::ShowChosen(bool chosen) {
    SetBackImage(chosen ? ChosenBackground : UnchosenBackground);
    if (chosen) {
        ShowInstalledBack();
    } else {
        HideInstalledBack();
    }
    choosed = chosen;
}

void WheelItem::ResetItem() {
    if (ClosedItemBack) ClosedItemBack->SetActive(false);
    HideInstalledBack();
    DeselectItem();
}

void WheelItem::ShowInstalledBack() {
    if (InstalledItemBack) InstalledItemBack->SetActive(true);
}

void WheelItem::HideInstalledBack() {
    if (InstalledItemBack) InstalledItemBack->SetActive(false);
}

void WheelItem::SetBackImage(const std::string& sprite) {
    if (ItemBack) SpriteImage::Apply(*ItemBack, sprite);
}

void WheelItem::Describe(ComponentClass<WheelItem>& c) {
    // Builds the setter for one picture field, so that a name passes SpriteImage::Checked before
    // it is stored.
    auto sprite = [](std::string WheelItem::*member) {
        return [member](WheelItem& w, const FieldValue& v) { w.*member = SpriteImage::Checked(v); };
    };
    c.Setter("Id", "rim id 1..44",
             [](WheelItem& w, const FieldValue& v) {
                 int id = v.Int();
                 // A bad id throws before the assignment, so Id keeps its earlier value.
                 if (id < 1 || id > GameConstants::TotalRimsCount) throw FieldError(std::to_string(id) + " is not a rim id (1..44)");
                 w.Id = id;
             })
        .Field("ItemPrice", &WheelItem::ItemPrice)
        .Field("ItemBack", &WheelItem::ItemBack)
        .Setter("ChosenBackground", "garage picture name", sprite(&WheelItem::ChosenBackground))
        .Setter("UnchosenBackground", "garage picture name", sprite(&WheelItem::UnchosenBackground))
        .Field("ItemImage", &WheelItem::ItemImage)
        .Setter("ItemSprite", "garage picture name", sprite(&WheelItem::ItemSprite))
        .Field("InstalledItemBack", &WheelItem::InstalledItemBack)
        .Field("ClosedItemBack", &WheelItem::ClosedItemBack)
        .Operation("SelectItem", &WheelItem::SelectItem);
}

}  // namespace crumple
