/*
 * Shows one avatar as open or locked and handles a tap on it. Init must run first, since a tap
 * reads the data it stores. Taps end in CompleteReward, directly or through an ad, which selects
 * the avatar and moves the highlight; the static _choosedAvatar tells all items which one held it
 * before.
 */
#include "game/garage/avatar_item.h"

#include <algorithm>

#include "game/garage/profile_panel.h"
#include "game/garage/sprite_image.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "platform/engine/component_class.h"

namespace crumple {

bool AvatarItem::Owned() const {
    std::vector<std::int32_t> owned = GameData::AvatarList();
    return std::find(owned.begin(), owned.end(), _avatarID) != owned.end();
}

void AvatarItem::Init(const AvatarData& avatarData) {
    _avatarData = avatarData;
    _avatarID = avatarData.id;
    gameObject().name = "Avatar" + std::to_string(_avatarID);
    if (avatarHighlight) PlayerProfilePanel::ResetButton(*avatarHighlight);
    // Without an image the unlock mark is left as it was, too.
    if (!AvatarImage) return;
    SpriteImage::Apply(*AvatarImage, avatarData.image);
    bool open = Owned() || avatarData.isAvailableFromStart;
    AvatarImage->color = open ? Color::white() : LockedTint;
    if (UnlockWithRewardButton) UnlockWithRewardButton->SetActive(!open);
}

void AvatarItem::ChooseAvatar() {
    if (_avatarData.isAvailableFromStart || Owned()) {
        CompleteReward();
        return;
    }
    // The ad ends later, when this item may be gone, so the callback holds a Ref and tests it.
    Ref<AvatarItem> self(this);
    AdController::ShowRewarded(RewardPlacement, [self] {
        if (self) self->CompleteReward();
    });
}

void AvatarItem::CompleteReward() {
    PlayerProfilePanel::SelectPlayerAvatar(_avatarID);
    HighlightAvatar();
}

void AvatarItem::HighlightAvatar() {
    // Clears the previous ring, unless this item already holds it.
    if (_choosedAvatar && _choosedAvatar.get() != this && _choosedAvatar->avatarHighlight) {
        PlayerProfilePanel::ResetButton(*_choosedAvatar->avatarHighlight);
    }
    _choosedAvatar = Ref<AvatarItem>(this);
    if (avatarHighlight) PlayerProfilePanel::HighlightImage(*avatarHighlight);
    // Removes the locked look at once, without another Init.
    if (AvatarImage) AvatarImage->color = Color::white();
    if (UnlockWithRewardButton) UnlockWithRewardButton->SetActive(false);
}

void AvatarItem::Describe(ComponentClass<AvatarItem>& c) {
    c.Field("AvatarImage", &AvatarItem::AvatarImage)
        .Field("UnlockWithRewardButton", &AvatarItem::UnlockWithRewardButton)
        .Field("avatarHighlight", &AvatarItem::avatarHighlight)
        .Operation("ChooseAvatar", &AvatarItem::ChooseAvatar);
}

}  // namespace crumple
