#pragma once
// The play screen's stunt display: the running combo (title of the current action, combo
// total, "X" multiplier and a draining timer bar), the popup of each finished action, and
// the short money and coin reward popups that coins, wrecks and the derby use too. A play
// scene holds one; the static operations act on it and do nothing without it.
#include "game/modes/previous_score.h"
#include "game/modes/score_type.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ScoreCanvas : public Component {
public:
    static void Describe(ComponentClass<ScoreCanvas>& c);
    using scoretype = crumple::scoretype;
    static inline ScoreCanvas* Instance = nullptr;

    // Scene-configured.
    Ref<Text> Title;
    Ref<Text> Score;
    Ref<Text> Multiplicator;
    Ref<GameObject> ui_container;  // shown at scale 1, hidden at scale 0
    Ref<Image> timerImage;         // fill 1 full .. 0 empty
    Ref<Animator> MoneyReward;     // state "MoneyAnim"
    Ref<Text> MoneyRewardText;
    Ref<crumple::PreviousScore> PreviousScore;
    Ref<Animator> coinRewardAnimator;  // state "CoinAnim"
    Ref<Text> coinRewardText;

    static void ShowScore(float score, scoretype type, int multiplicator, float timeLeft);
    // One finished action: its popup, its report and the drift and jump records.
    static void ShowLastActionScore(float score, scoretype type);
    static void UpdateComboTimer(float time);
    static void HideScore();
    static void ShowMoneyReward(float reward);
    static void ShowCoinReward(float reward);

    void Awake() override;
    void OnDestroy() override;

    void StartScoreCount(float score, scoretype type, int mult);
    void ShowUI();
    void HideUI();
    bool IsShown() const;

private:
    int damageListener_ = 0;
};

}  // namespace crumple
