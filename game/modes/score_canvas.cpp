/*
 * Drives the stunt display: static calls go to the current Instance, whose members fill the texts
 * and show or hide the panel through its scale. Each scene reference is tested on its own, so an
 * empty one loses just its own part of the display.
 */
#include "game/modes/score_canvas.h"

#include <string>

#include "game/modes/play_events.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "game/vehicle/damage_events.h"
#include "platform/engine/component_class.h"

namespace crumple {

void ScoreCanvas::Awake() {
    // The handler captures nothing and goes through Instance, so it reaches whichever canvas is
    // current when the reward arrives.
    damageListener_ = DamageEvents::ShowMoneyReward.Add([](float reward) { ShowMoneyReward(reward); });
}

void ScoreCanvas::OnDestroy() { DamageEvents::ShowMoneyReward.Remove(damageListener_); }

void ScoreCanvas::ShowScore(float score, scoretype type, int multiplicator, float timeLeft) {
    if (!Instance) return;
    Instance->StartScoreCount(score, type, multiplicator);
    UpdateComboTimer(timeLeft);
}

// Only the popup needs a canvas; the report and the records go ahead without one. Fractions are
// dropped, so 120.7 is reported as 120, and stored as 120 if it beats the record.
void ScoreCanvas::ShowLastActionScore(float score, scoretype type) {
    if (Instance && Instance->PreviousScore) Instance->PreviousScore->ShowPrevScore(score, type);
    int points = TruncateToInt(score);
    PlayEvents::SendScore.Invoke(points, type);
    if (type == scoretype::drift && score > static_cast<float>(GameData::BestDrift())) GameData::setBestDrift(points);
    if (type == scoretype::airtime && score > static_cast<float>(GameData::BestJump())) GameData::setBestJump(points);
}

// The value is a share of the full bar, not seconds: ScoreCounter passes 1 while an action scores
// and the remaining share while the car is idle.
void ScoreCanvas::UpdateComboTimer(float time) {
    if (Instance && Instance->timerImage) Instance->timerImage->fillAmount = time;
}

void ScoreCanvas::HideScore() {
    if (Instance) Instance->HideUI();
}

void ScoreCanvas::ShowMoneyReward(float reward) {
    if (!Instance) return;
    if (Instance->MoneyReward) Instance->MoneyReward->Play("MoneyAnim");
    if (Instance->MoneyRewardText) Instance->MoneyRewardText->text = RoundedText(reward);
}

void ScoreCanvas::ShowCoinReward(float reward) {
    if (!Instance) return;
    if (Instance->coinRewardAnimator) Instance->coinRewardAnimator->Play("CoinAnim");
    if (Instance->coinRewardText) Instance->coinRewardText->text = "+ " + RoundedText(reward);
}

void ScoreCanvas::StartScoreCount(float score, scoretype type, int mult) {
    // A launch keeps whatever title the panel had.
    if (Title && type != scoretype::launchspeed) Title->text = PopupTitle(type);
    if (Score) Score->text = RoundedText(score);
    if (Multiplicator) Multiplicator->text = "X" + std::to_string(mult);
    // The texts are filled either way; until the pre-tutorial is completed the panel is just not
    // brought up.
    if (GameData::IsPreTutorialCompleted()) ShowUI();
}

void ScoreCanvas::ShowUI() {
    if (ui_container) ui_container->transform().localScale = Vector3::one();
}

// Scaling to zero leaves the object active, and IsShown reads that same scale back.
void ScoreCanvas::HideUI() {
    if (ui_container) ui_container->transform().localScale = Vector3::zero();
}

bool ScoreCanvas::IsShown() const { return ui_container && ui_container->transform().localScale.x > 0; }

void ScoreCanvas::Describe(ComponentClass<ScoreCanvas>& c) {
    c.Field("Title", &ScoreCanvas::Title)
        .Field("Score", &ScoreCanvas::Score)
        .Field("Multiplicator", &ScoreCanvas::Multiplicator)
        .Field("ui_container", &ScoreCanvas::ui_container)
        .Field("timerImage", &ScoreCanvas::timerImage)
        .Field("MoneyReward", &ScoreCanvas::MoneyReward)
        .Field("MoneyRewardText", &ScoreCanvas::MoneyRewardText)
        .Field("PreviousScore", &ScoreCanvas::PreviousScore)
        .Field("coinRewardAnimator", &ScoreCanvas::coinRewardAnimator)
        .Field("coinRewardText", &ScoreCanvas::coinRewardText);
}

}  // namespace crumple
