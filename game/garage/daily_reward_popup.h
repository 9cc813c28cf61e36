#pragma once
// The daily reward calendar's popup: fourteen day cards under a header that shows the time
// left until the next reward, that a reward is ready, or that every day has been collected.
// The calendar (DailyRewardCalendar) creates it on a canvas of its own; closing destroys that.
#include <vector>

#include "game/garage/daily_reward_item.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class DailyRewardPopup : public Component {
public:
    static void Describe(ComponentClass<DailyRewardPopup>& c);
    static inline DailyRewardPopup* Instance = nullptr;

    static constexpr float refreshTime = 0.3f;

    Ref<GameObject> popup;
    Ref<GameObject> TimerGameObject, BonusIsReadyGameObject, AllBonusesCollected;
    Ref<Text> TimerText;
    float currentTime = 0;
    int currentDay = 0;  // days collected so far
    bool initialized = false;
    bool allBonusesCollected = false;
    std::vector<Ref<DailyRewardItem>> allDays;  // in day order

    void Initialize(int currentDay, bool timeExpired);
    void RefreshText();
    void Refresh(int currentDay, bool timeExpired);
    void ClosePopup();
    bool closing() const { return closing_; }

    void Update() override;

private:
    void ShowHeader(const Ref<GameObject>& shown);
    bool closing_ = false;
};

}  // namespace crumple
