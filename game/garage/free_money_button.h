#pragma once
// A button that pays 1000 money for a rewarded ad. Where it sits (the garage, the shop, the
// modes window, the pause panel) goes with the ad's placement.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class FreeMoneyButton : public Component {
public:
    static void Describe(ComponentClass<FreeMoneyButton>& c);

    enum class FreeMoneyButtonLocation : int { GARAGE = 0, SHOP = 1, MODECHOOSE = 2, PAUSE = 3 };

    Ref<Text> rewardText;
    FreeMoneyButtonLocation location = FreeMoneyButtonLocation::GARAGE;

    void WatchAdAndGetFreeMoney();
    void CompleteMethod();
    void Start() override;
};

}  // namespace crumple
