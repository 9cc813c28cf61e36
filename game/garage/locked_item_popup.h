#pragma once
// The offer to open a level-locked item now: for its price, or after a number of rewarded ads
// (the count is kept per item across restarts).
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class LockedItem;

class LockedItemPopup : public Component {
public:
    static void Describe(ComponentClass<LockedItemPopup>& c);
    static inline LockedItemPopup* Instance = nullptr;

    Ref<GameObject> PopupPanel;
    Ref<Text> PopupTitle;
    Ref<Text> AdsProgressText;
    Ref<Text> MoneyPriceText;
    Ref<LockedItem> lockedItem;

    void Awake() override;
    void Show(LockedItem& item);
    void Hide();
    void UnlockWithMoney();
    void WatchVideoToUnlock();
    void CompleteMethod();

private:
    void ShowProgress();
};

}  // namespace crumple
