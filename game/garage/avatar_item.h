#pragma once
// One avatar button of the profile: a free or owned avatar is taken at a tap, any other after
// a rewarded ad (then it is owned). The chosen one is highlighted.
#include "game/garage/avatar_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class AvatarItem : public Component {
public:
    static void Describe(ComponentClass<AvatarItem>& c);

    static constexpr const char* RewardPlacement = "[AvatarItem].ChooseAvatar()";
    static inline const Color LockedTint{0.5f, 0.5f, 0.5f, 1};

    Ref<Image> AvatarImage;
    Ref<GameObject> UnlockWithRewardButton;  // the video mark on a locked avatar
    Ref<Image> avatarHighlight;              // the ring round the chosen one
    int _avatarID = 0;
    AvatarData _avatarData;
    static inline Ref<AvatarItem> _choosedAvatar;

    void Init(const AvatarData& avatarData);
    void ChooseAvatar();
    void CompleteReward();
    void HighlightAvatar();
    bool Owned() const;
};

}  // namespace crumple
