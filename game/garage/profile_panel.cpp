/*
 * Fills the profile overlay and writes the player's choices to GameData. Awake builds the avatar
 * grid and hooks the end of editing to SavePlayerName, while OnEnable puts the saved name back in
 * the field. A new name or avatar is set in GameData and saved before the top bar is updated; a
 * new avatar also makes the ProfileAvatar components refresh. They read the id from GameData, so
 * it has to be set before they do.
 */
#include "game/garage/profile_panel.h"

#include <algorithm>

#include "game/garage/avatar_data.h"
#include "game/garage/avatar_item.h"
#include "game/garage/sprite_image.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"

namespace crumple {
namespace {

// Leading and trailing blanks off, then at most MaxNameLength characters (not bytes).
std::string CleanName(const std::string& typed) {
    auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    std::string name = typed.substr(first, typed.find_last_not_of(" \t\r\n") - first + 1);
    std::size_t chars = 0, i = 0;
    for (; i < name.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted.
        // The loop stops at the first byte of character 21, so no character is split: 21 letters
        // of two bytes each are cut to 40 bytes.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && chars++ == PlayerProfilePanel::MaxNameLength) break;
    }
    return name.substr(0, i);
}

}  // namespace

void PlayerProfilePanel::Awake() {
    CreateAvatarButtons();
    if (PlayerNameInputField) {
        Ref<PlayerProfilePanel> self(this);
        PlayerNameInputField->onEndEdit.push_back([self](const std::string&) {
            if (self) self->SavePlayerName();
        });
    }
}

void PlayerProfilePanel::CreateAvatarButtons() {
    if (!AvatarContent) return;
    // A separate list, so destroying children cannot disturb the loop. The old grid goes before
    // the records load, so a failed load leaves it empty.
    std::vector<Transform*> old = AvatarContent->transform().children();
    for (Transform* child : old) Destroy(&child->gameObject());
    std::vector<AvatarData> avatars;
    try {
        avatars = AvatarData::LoadAll();
    } catch (const AssetError& e) {
        Log::Error(std::string("profile: ") + e.what());
        return;
    }
    // Keeps the record order inside both groups: with only 2 and 4 free, 1 2 3 4 becomes 2 4 1 3.
    std::stable_partition(avatars.begin(), avatars.end(), [](const AvatarData& a) { return a.isAvailableFromStart; });
    for (const AvatarData& avatar : avatars) {
        GameObject* go = Assets::Instantiate(AvatarItemPrefab, {}, {}, &AvatarContent->transform());
        AvatarItem* item = go ? go->GetComponent<AvatarItem>() : nullptr;
        if (!item) {
            Log::Error("profile: template \"" + AvatarItemPrefab + "\" has no AvatarItem");
            return;
        }
        item->Init(avatar);
        if (avatar.id == GameData::AvatarID()) item->HighlightAvatar();
    }
}

void PlayerProfilePanel::OnEnable() {
    if (PlayerNameInputField) PlayerNameInputField->SetText(GameData::PlayerName());
}

void PlayerProfilePanel::SavePlayerName() {
    if (!PlayerNameInputField) return;
    std::string name = CleanName(PlayerNameInputField->text());
    if (name.empty()) {
        PlayerNameInputField->SetText(GameData::PlayerName());
        return;
    }
    // Shows the player the trimmed and cut name that is stored.
    PlayerNameInputField->SetText(name);
    GameData::setPlayerName(name);
    GameData::Save(false);
    TopBar::UpdateTopBar();
}

void PlayerProfilePanel::SelectPlayerAvatar(int avatarId) {
    GameData::setAvatarID(avatarId);
    GameData::AddAvatar(avatarId);
    GameData::Save(false);
    TopBar::UpdateTopBar();
    ProfileAvatar::RefreshAll();
}

void PlayerProfilePanel::HighlightImage(Image& image) {
    image.setEnabled(true);
    image.transform().localScale = Vector3{1.2f, 1.2f, 1.2f};
}

// Has to undo both changes made by HighlightImage, the enabled state and the scale.
void PlayerProfilePanel::ResetButton(Image& image) {
    image.setEnabled(false);
    image.transform().localScale = Vector3{1, 1, 1};
}

void PlayerProfilePanel::Describe(ComponentClass<PlayerProfilePanel>& c) {
    c.Field("PlayerNameInputField", &PlayerProfilePanel::PlayerNameInputField)
        .Field("AvatarContent", &PlayerProfilePanel::AvatarContent)
        .Template("AvatarItemPrefab", &PlayerProfilePanel::AvatarItemPrefab)
        .Operation("SavePlayerName", &PlayerProfilePanel::SavePlayerName);
}

void ProfileAvatar::RefreshAll() {
    for (ProfileAvatar* avatar : FindObjectsOfType<ProfileAvatar>()) avatar->Refresh();
}

// An id without a record shows the first avatar.
void ProfileAvatar::Refresh() {
    // Without an assigned image, the one on the same object is used.
    Image* target = image ? image.get() : GetComponent<Image>();
    if (!target) return;
    std::string sprite = "avatar_00";
    try {
        for (const AvatarData& a : AvatarData::LoadAll()) {
            // The loop does not stop at a match, so with duplicate ids the last record wins.
            if (a.id == GameData::AvatarID()) sprite = a.image;
        }
    } catch (const AssetError&) {
        // The profile reports a broken record set; the header keeps the first picture.
    }
    SpriteImage::Apply(*target, sprite);
}

void ProfileAvatar::Describe(ComponentClass<ProfileAvatar>& c) { c.Field("image", &ProfileAvatar::image); }

}  // namespace crumple
