#pragma once
// One row of the quest window: a current quest (description, reward, progress, its collect
// control, then five seconds to take a second reward for a rewarded video before a new quest
// takes the slot) or, first in the list, the free money that comes every 30 minutes.
#include "game/quests/quest.h"
#include "game/quests/quest_clock.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class QuestUI : public Component {
public:
    static void Describe(ComponentClass<QuestUI>& c);
    static constexpr float refreshTime = 0.3f;
    static constexpr float kSecondRewardSeconds = 5;
    static constexpr const char* DoublePlacement = "[QuestUI].CollectWithReward()";

    Quest* questInfo = nullptr;  // none for the free-money row
    // Scene-configured (ProgressFill and ProgressBar may be absent).
    Ref<Text> QuestID;
    Ref<Text> Description;
    Ref<Text> Reward;
    Ref<Text> Goal;
    Ref<Text> RemainTime;
    Ref<GameObject> CollectButton;
    Ref<GameObject> CollectX2Button;
    Ref<Image> ProgressFill;
    Ref<GameObject> ProgressBar;

    quest_clock::TimePoint savedTime{};
    float currentTime = 0;
    bool isFreemoney = false;
    bool isFreemoneyCollected = false;
    bool isFreemoneyReady = false;

    void OnEnable() override;
    void Update() override;

    void Check(Quest* quest);
    void CheckFreemoney();
    void UpdateInfo();
    bool IsCompleted() const { return questInfo && questInfo->IsCompleted(); }
    bool IsCollected() const { return questInfo && questInfo->IsCollected(); }
    bool IsCompletedAndNonCollected() const;
    int GetQuestID() const { return questInfo ? questInfo->QuestDataId() : -1; }

    // Buttons, and the rewarded video's success.
    void CollectReward();
    void CollectWithReward();
    void CompleteMethod();

    // The row's description: the kind's word with its figures.
    static std::string DescriptionText(const Quest* quest);

private:
    void UpdateDescription();
    void RefreshFreemoneyTimer();
    // The five seconds after collecting; true when they ran out this frame.
    bool CountDownSecondReward(float dt);
    void ReplaceQuest();
    void PayFreemoney();
};

}  // namespace crumple
