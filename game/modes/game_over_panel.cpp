/*
 * Ends a free ride or a derby: it adds up what the play earned, pays what is still owed and offers
 * the way on. Show gathers moneyReward and spReward in steps, first the stunt counter's sums, then
 * the derby fight and a trial's prize, and these totals are both what the texts show and what
 * CompleteMethod pays again after a rewarded ad. Show therefore has to finish adding before it
 * writes the texts and saves. RewardDoubled guards that second payment, drives the doubling
 * display in Update and holds back the interstitials.
 */
#include "game/modes/game_over_panel.h"

#include "game/modes/derby_bots_container.h"
#include "game/modes/play_flow.h"
#include "game/modes/score_counter.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/anaytics.h"
#include "game/services/interstitial_timer.h"
#include "game/services/no_internet_popup.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/damage_events.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

bool DerbyTrialStarted() { return SessionData::Instance && SessionData::Instance->IsStartDerbyTrial; }
bool TestDrive() { return SessionData::Instance && SessionData::Instance->IsTestDrive; }

// Null without game data or when the session's index is outside the table, so callers must check
// the result.
const DerbyTrialData* CurrentDerbyTrial() {
    if (!GameData::Instance) return nullptr;
    const auto& trials = GameData::Instance->derbyTrialDatas;
    int index = SessionData::DerbyTrial2StartIndex;
    return index >= 0 && index < static_cast<int>(trials.size()) ? &trials[static_cast<std::size_t>(index)] : nullptr;
}

// The index is 0-based: with 10 trials, index 9 is the last, since 9 + 1 reaches the count.
bool LastDerbyTrial() { return SessionData::DerbyTrial2StartIndex + 1 >= GameConstants::DerbyTrialsCount; }

}  // namespace

void GameOverPanel::Awake() {
    gameObject().SetActive(false);
    // A wrecked player's car ends the play here, 3 s after the wreck.
    Ref<GameOverPanel> self(this);
    // The subscription is separate from the panel's active state, so the event can open the panel
    // while it is hidden. The kept handle is what OnDestroy uses to unsubscribe.
    damageListener_ = DamageEvents::ShowGameOver.Add([self](bool win) {
        if (self) self->Show(win);
    });
}

void GameOverPanel::OnDestroy() { DamageEvents::ShowGameOver.Remove(damageListener_); }

void GameOverPanel::Show(bool win) {
    // A wreck and a confirmed exit can both end the same play. Without this return the second call
    // would pay the derby fight again.
    if (IsShown()) return;
    RewardDoubled = false;
    gameObject().SetActive(true);
    // The stunt money and experience were paid as the play went; they are shown here.
    moneyReward = 0;
    spReward = 0;
    // The wreck has taken the car's controller away by now; the car itself is still there.
    if (CarContainer::Instance && CarContainer::Instance->currCar) {
        // A car without a stunt counter leaves both totals at zero.
        if (auto* counter = CarContainer::Instance->currCar->GetComponent<ScoreCounter>()) {
            moneyReward = counter->MoneyScore;
            spReward = counter->SPscore;
        }
    }
    // This call and ShowWayOn below can both raise the totals, so they come before
    // ShowRewardTexts.
    PayDerbyFight();
    if (TitleText) TitleText->text = Services::localization().Get(win ? "gameover_winner" : "gameover_crashedup");
    ShowWayOn(win);
    ShowRewardTexts(moneyReward, spReward);
    GameData::Save(false);
    // Runs after ShowWayOn and the texts, so that these objects stay hidden in the pre-tutorial
    // whatever was switched on before.
    if (!GameData::IsPreTutorialCompleted()) {
        for (const auto& go : {ExitTrialButton, RetryTrialButton, DoubleRewardButton, DoubleRewardText, SPContainer}) {
            SetActive(go, false);
        }
    }
}

void GameOverPanel::PayDerbyFight() {
    DerbyBotsContainer* derby = DerbyBotsContainer::Instance;
    if (!derby || !GameData::IsPreTutorialCompleted()) return;
    // The fight pays by its length and its wrecks, won or lost.
    float r = derby->time + kDerbyWreckReward * static_cast<float>(derby->botsCrashed);
    // The same amount goes into the saved data and into the panel's totals. A fight of 90 s with 3
    // wrecks pays 90 plus three times the wreck reward.
    GameData::setMoney(GameData::Money() + r);
    GameData::setTotalExp(GameData::TotalExp() + r);
    moneyReward += r;
    spReward += r;
}

void GameOverPanel::ShowWayOn(bool win) {
    // Both buttons go off first, and the branches below turn on one at most, so nothing stays from
    // an earlier showing.
    SetActive(RetryButton, false);
    SetActive(ContinueButton, false);
    if (!DerbyTrialStarted()) {
        // Outside a derby trial the play can be retried, except in a test drive, which gets
        // neither button.
        SetActive(RetryButton, !TestDrive());
        return;
    }
    // A lost trial offers a retry, in the pre-tutorial as well.
    if (!win) {
        SetActive(RetryButton, true);
    } else if (GameData::IsPreTutorialCompleted()) {
        ShowDerbyTrialWin();
    } else {
        SetActive(ContinueButton, true);
        // Shown only: the pre-tutorial's fight pays through its own steps.
        if (GameData::Instance) moneyReward = GameData::Instance->preTutorialderbyTrialData.Reward;
    }
}

void GameOverPanel::ShowDerbyTrialWin() {
    using Map = SessionData::LastMapChoosePosition;
    int index = SessionData::DerbyTrial2StartIndex;
    const DerbyTrialData* trial = CurrentDerbyTrial();
    // The prize is paid only while no stars are stored for the trial. The first win stores 3
    // below, so later wins bring no prize, though the fight itself still pays through
    // PayDerbyFight.
    if (trial && GameData::GetTrialStarsCount(Map::Trials_Derby, index) == 0) {
        moneyReward += trial->Reward;
        spReward += trial->Reward;
        GameData::setMoney(GameData::Money() + trial->Reward);
        GameData::setTotalExp(GameData::TotalExp() + trial->Reward);
        GameData::SetTrialStarsCount(Map::Trials_Derby, index, 3);
    }
    // After the last trial there is nothing to continue to, so a retry is offered instead.
    SetActive(LastDerbyTrial() ? RetryButton : ContinueButton, true);
    std::string scene = SceneLoader::Instance ? SceneLoader::Instance->GetCurrSceneName() : "";
    // Sent for repeated wins too; the star count is read after the store above, so a first win
    // reports the new value.
    Anaytics::TrialCompleted(scene, index, GameData::PlayerCar(), GameData::GetTrialStarsCount(Map::Trials_Derby, index));
}

// The parameters are the sums to show now, while the doubled texts are worked out from the totals.
// With a total of 150, the main text goes from "x 150" to "x 300" after the ad and the doubled
// text stays at "x 300".
void GameOverPanel::ShowRewardTexts(float shownMoney, float shownSp) {
    if (RewardMoneyText) RewardMoneyText->text = "x " + RoundedText(shownMoney);
    if (RewardSPText) RewardSPText->text = "x " + RoundedText(shownSp);
    if (DoubledMoneyText) DoubledMoneyText->text = "x " + RoundedText(2 * moneyReward);
    if (DoubledSPText) DoubledSPText->text = "x " + RoundedText(2 * spReward);
}

void GameOverPanel::Hide() { gameObject().SetActive(false); }

void GameOverPanel::Update() {
    if (!GameData::IsPreTutorialCompleted()) {
        SetActive(DoubleRewardButton, false);
        return;
    }
    // Set again on each update from RewardDoubled, so changing a button elsewhere does not last;
    // the flag has to change.
    SetActive(DoubleRewardButton, !RewardDoubled);
    SetActive(DoubledRewardText, RewardDoubled);
}

void GameOverPanel::DoubleReward() {
    // A second ad's reward finds the reward doubled already (CompleteMethod) and pays nothing.
    if (RewardDoubled) return;
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The panel may be destroyed while the ad plays, so the callback goes through a reference it
    // can test.
    Ref<GameOverPanel> self(this);
    AdController::ShowRewarded(DoubleRewardPlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

void GameOverPanel::CompleteMethod() {
    if (RewardDoubled) return;
    SetActive(DoubleRewardButton, false);
    // Pays the totals a second time, with stunts, fight and prize together: 40 from stunts and 60
    // from a fight add 100 here and show as 200.
    GameData::setMoney(GameData::Money() + moneyReward);
    GameData::setTotalExp(GameData::TotalExp() + spReward);
    ShowRewardTexts(2 * moneyReward, 2 * spReward);
    // Set once the payment is made; from here on another ad's callback returns at the top, and
    // leaving the panel brings no interstitial.
    RewardDoubled = true;
    SetActive(DoubledRewardText, true);
    GameData::Save(false);
}

void GameOverPanel::MenuButton() {
    if (DerbyBotsContainer::Instance) DerbyBotsContainer::Instance->gameObject().SetActive(false);
    PlayFlow::LoadGarage();
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady("[GameOverPanel].MenuButton()");
}

void GameOverPanel::RestartButton() {
    // The interstitial follows only a restart that went through, and only if the player has not
    // watched the rewarded ad.
    if (PlayFlow::RestartMap() && !RewardDoubled) {
        InterstitialTimer::ShowInterstitialIfReady("[GameOverPanel].RestartButton()");
    }
    Hide();
}

void GameOverPanel::NextTrial() {
    if (!GameData::IsPreTutorialCompleted()) {
        // Winning the pre-tutorial's fight moves it one step on, and the way leads to the garage,
        // not to another trial.
        GameData::setPreTutorialStep(GameData::PreTutorialStep() + 1);
        MenuButton();
        return;
    }
    if (LastDerbyTrial()) {
        MenuButton();
        return;
    }
    // The index moves first because CurrentDerbyTrial reads it: from trial 3 the lookup below
    // returns record 4.
    ++SessionData::DerbyTrial2StartIndex;
    if (SessionData::Instance) SessionData::Instance->IsStartDerbyTrial = true;
    const DerbyTrialData* next = CurrentDerbyTrial();
    if (!next) {
        // A catalogue without the next record: back to the garage rather than a wrong arena.
        MenuButton();
        return;
    }
    // The arena's name and the trial flag are in the session before the load starts, in the same
    // order as when a trial is started from the garage.
    SessionData::LegacyMapName = next->DerbyMapName;
    Time::setTimeScale(1);
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(next->DerbyMapName);
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady("[GameOverPanel].NextTrial()");
}

void GameOverPanel::Describe(ComponentClass<GameOverPanel>& c) {
    c.Field("RetryButton", &GameOverPanel::RetryButton)
        .Field("ContinueButton", &GameOverPanel::ContinueButton)
        .Field("RewardMoneyText", &GameOverPanel::RewardMoneyText)
        .Field("RewardSPText", &GameOverPanel::RewardSPText)
        .Field("DoubledMoneyText", &GameOverPanel::DoubledMoneyText)
        .Field("DoubledSPText", &GameOverPanel::DoubledSPText)
        .Field("DoubleRewardButton", &GameOverPanel::DoubleRewardButton)
        .Field("DoubledRewardText", &GameOverPanel::DoubledRewardText)
        .Field("TitleText", &GameOverPanel::TitleText)
        .Field("ExitTrialButton", &GameOverPanel::ExitTrialButton)
        .Field("RetryTrialButton", &GameOverPanel::RetryTrialButton)
        .Field("DoubleRewardText", &GameOverPanel::DoubleRewardText)
        .Field("SPContainer", &GameOverPanel::SPContainer)
        .Operation("MenuButton", &GameOverPanel::MenuButton)
        .Operation("RestartButton", &GameOverPanel::RestartButton)
        .Operation("DoubleReward", &GameOverPanel::DoubleReward)
        .Operation("NextTrial", &GameOverPanel::NextTrial);
}

}  // namespace crumple
