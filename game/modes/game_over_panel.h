#pragma once
// The end of a free ride or a derby: the money and experience the play earned (already paid
// as it went), a derby trial's first-win reward, a rewarded ad that pays it all once more,
// and the way on: restart, the next derby trial or the garage. Shown once per play; it
// starts hidden.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class GameOverPanel : public Component {
public:
    static void Describe(ComponentClass<GameOverPanel>& c);
    static inline GameOverPanel* Instance = nullptr;
    static constexpr const char* DoubleRewardPlacement = "[GameOverPanel].DoubleReward()";
    static constexpr float kDerbyWreckReward = 200;  // a derby's pay per wrecked bot

    // Scene-configured (ContinueButton and TitleText may be absent).
    Ref<GameObject> RetryButton;
    Ref<GameObject> ContinueButton;
    Ref<Text> RewardMoneyText;
    Ref<Text> RewardSPText;
    Ref<Text> DoubledMoneyText;
    Ref<Text> DoubledSPText;
    Ref<GameObject> DoubleRewardButton;
    Ref<GameObject> DoubledRewardText;
    Ref<Text> TitleText;
    Ref<GameObject> ExitTrialButton;
    Ref<GameObject> RetryTrialButton;
    Ref<GameObject> DoubleRewardText;
    Ref<GameObject> SPContainer;

    bool RewardDoubled = false;
    float moneyReward = 0;
    float spReward = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Does nothing while the panel is up.
    void Show(bool win);
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }

    // Buttons.
    void MenuButton();
    void RestartButton();
    void DoubleReward();
    void NextTrial();
    // The rewarded ad was watched to the end.
    void CompleteMethod();

private:
    void PayDerbyFight();
    void ShowWayOn(bool win);
    void ShowDerbyTrialWin();
    void ShowRewardTexts(float shownMoney, float shownSp);
    int damageListener_ = 0;
};

}  // namespace crumple
