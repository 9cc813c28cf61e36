#pragma once
// The player profile overlay: the player's name (edited in place) and the avatar grid, free
// avatars first. The header's picture (ProfileAvatar) follows the chosen avatar.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class PlayerProfilePanel : public Component {
public:
    static void Describe(ComponentClass<PlayerProfilePanel>& c);
    static inline PlayerProfilePanel* Instance = nullptr;

    // Longer names are cut; a name of blanks only keeps the one before.
    static constexpr std::size_t MaxNameLength = 20;

    Ref<InputField> PlayerNameInputField;
    Ref<RectTransform> AvatarContent;
    std::string AvatarItemPrefab = "Garage/AvatarItem";

    void SavePlayerName();
    static void SelectPlayerAvatar(int avatarId);
    static void HighlightImage(Image& image);
    static void ResetButton(Image& image);

    void Awake() override;
    void OnEnable() override;

private:
    void CreateAvatarButtons();
};

// The chosen avatar's picture on an image (the header's profile button).
class ProfileAvatar : public Component {
public:
    static void Describe(ComponentClass<ProfileAvatar>& c);
    Ref<Image> image;
    static void RefreshAll();
    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace crumple
