#pragma once
// The progress summary of the selection chain: coins found on the free-ride maps, the best
// crash and combo, lifetime money, and the long crash-points goal whose reward is paid once,
// the first time the page shows after the goal is reached.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MapChoosePage : public Component {
public:
    static void Describe(ComponentClass<MapChoosePage>& c);

    Ref<Text> CrashArenasTotalCollectedCoinsCountText;
    Ref<Text> CrashArenasTotalAvailableCoinsCountText;
    Ref<Text> TopCrashText;
    Ref<Text> TotalMoneyEarnedText;
    Ref<Text> BestComboText;
    Ref<Image> CrashPointsBack;
    Color CrashPointsBackInProgress{0.2f, 0.14f, 0.06f, 0.95f};
    Color CrashPointsBackCompleted{0.1f, 0.2f, 0.06f, 0.95f};
    Ref<Text> CrashPointsProgress;
    Ref<Text> CrashPointsTarget;
    Ref<Text> CrashPointsRewardTitle;
    Ref<Text> CrashPointsReward;

    void Awake() override;  // when the page first shows in a garage visit
    void OpenAppPage();
    void OpenCrossPromoAppPage();

private:
    void ShowCrashGoal();
    void ShowRecords();
};

}  // namespace crumple
