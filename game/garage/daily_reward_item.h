#pragma once
// One day of the daily reward calendar: money (which an ad may double) or a car. Its collect
// button shows only on the next day to take and only once the wait has passed.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class DailyRewardItem : public Component {
public:
    static void Describe(ComponentClass<DailyRewardItem>& c);

    int DayNum = 1;
    Ref<Text> DayNumText;
    bool CanBeCollectedX2 = true;  // a money day; otherwise a car day
    float MoneyRewardValue = 0;
    Ref<Text> MoneyRewardValueText;
    std::string CarRewardValue;
    Ref<GameObject> CollectedCheckmark, CollectedFrame;
    Ref<Image> BackgroundImage;
    Color BackgroundCollectedColor{0.16f, 0.3f, 0.18f, 0.96f};
    Ref<GameObject> CollectButton, CollectX2Button;

    void Initialize(int currentDay, bool timeExpired);
    void Reset();
    void Refresh(int currentDay, bool timeExpired);
    void SetCollectedState();
    void CollectReward();
    void CollectX2();
    void CompleteMethod();

private:
    bool collected_ = false;  // collected while this popup is up: the double may follow
    bool doubled_ = false;    // the ad's second payment of this day was made
};

}  // namespace crumple
