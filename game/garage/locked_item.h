#pragma once
// A lock laid over anything that needs a player level: it stays until the player reaches the
// level, pays its price or watches its ads (see LockedItemPopup), and then shows what it hid.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class LockedItem : public Component {
public:
    static void Describe(ComponentClass<LockedItem>& c);

    std::string ItemName;  // the item's unlock key
    int LevelRequired = 1;
    int AdsToUnlock = 1;
    float MoneyCost = 0;
    Ref<Text> LevelRequiredText;
    Ref<GameObject> itemToSetActiveOnUnlock;

    void OnEnable() override;

    int AdsWatched() const;
    void setAdsWatched(int count);
    void UnlockItem();
    void UnlockNowButton();  // its button: the unlock popup

private:
    void Open();
};

}  // namespace crumple
