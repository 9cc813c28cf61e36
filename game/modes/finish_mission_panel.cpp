/*
 * Shows the result of a finished trial and leads the player on from it. ShowFinishMissionPanel
 * fills the panel from the mission controller and keeps a reference to it, because a rewarded ad
 * ends later and CompleteMethod then asks it for the reward again. RewardDoubled, cleared on each
 * showing, ties the parts together: it blocks a second doubling and spares the player the
 * interstitial on the way out. The pre-tutorial has its own path, with fewer buttons and a return
 * to the garage in place of a next trial.
 */
#include "game/modes/finish_mission_panel.h"

#include "game/modes/mission_canvas.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/modes/play_flow.h"
#include "game/modes/top_bar.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/interstitial_timer.h"
#include "game/services/no_internet_popup.h"
#include "game/services/scene_loader.h"
#include "platform/ads.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/tween.h"

namespace crumple {
namespace {

using Map = SessionData::LastMapChoosePosition;

// An unset reference is skipped, so a scene may leave out objects of the panel.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetStar(const Ref<Image>& star, Color tint) {
    if (star) star->color = tint;
}

std::string Word(std::string_view id) { return Services::localization().Get(id); }

}  // namespace

std::optional<FinishMissionPanel::TrialMap> FinishMissionPanel::MapOf(int lastMap) {
    using K = GameConstants;
    // A list that is not one of these four, such as the derby trials, gives no value, and
    // ContinueButton then does nothing.
    switch (static_cast<Map>(lastMap)) {
        case Map::Trials_CrashArena: return TrialMap{"NEWFREEMODE", K::NEWFREEMODETrialsCount};
        case Map::Trials_FREEMODE_INDUSTRIAL: return TrialMap{"FREEMODE_INDUSTRIAL", K::FREEMODE_INDUSTRIALTrialsCount};
        case Map::Trials_City: return TrialMap{"City", K::CityTrialsCount};
        case Map::Trials_CRASHARENA1: return TrialMap{"CRASHARENA1", K::CRASHARENA1TrialsCount};
        default: return std::nullopt;
    }
}

void FinishMissionPanel::ShowFinishMissionPanel(MissionController& mc) {
    _controller = &mc;
    gameObject().SetActive(true);
    if (_animator) _animator->Play("Show");
    bool tutorialDone = GameData::IsPreTutorialCompleted();
    float reward = mc.GetMissionReward();
    if (Title) Title->text = tutorialDone ? Format(Word("mission_trialnum"), mc.MissionId) : "";
    if (PlayerTimeText) PlayerTimeText->text = Format(Word("mission_yourtime"), MissionCanvas::RaceTimeText(mc.time));
    if (PlayerRewardText) PlayerRewardText->text = RoundedText(reward);
    // The best result ever stored, not this run's.
    int stored = mc.StoredStars();
    // The first star is lit whatever is stored. With 2 stored, the first two are lit and the third
    // is off.
    SetStar(Star1, StarOn);
    SetStar(Star2, stored >= 2 ? StarOn : StarOff);
    SetStar(Star3, stored >= 3 ? StarOn : StarOff);
    if (tutorialDone) {
        // A reward of 1 or less offers no doubling and hides the reward line too: 0.5 hides both,
        // 250 shows both.
        bool doubling = reward > 1;
        SetActive(DoubleRewardButton, doubling);
        if (doubling) AnimateDoubleButton();
        SetActive(DoubledRewardText, false);
        if (!doubling) SetActive(RewardTextObject, false);
    } else {
        SetActive(DoubleRewardButton, false);
        SetActive(DoubledRewardText, false);
        SetActive(ExitTrialButton, false);
        SetActive(RetryTrialButton, false);
        SetActive(SpObject, false);
        // Replaces the tints set from the stored count above, so a pre-tutorial run shows three
        // stars.
        SetStar(Star2, StarOn);
        SetStar(Star3, StarOn);
    }
    RewardDoubled = false;
}

// Unscaled, so it runs whatever the game's time does behind the panel.
void FinishMissionPanel::AnimateDoubleButton() {
    // Ends tweens left from an earlier showing, which would otherwise work on the same scale as
    // the new one.
    StopDoubleButton();
    Transform& button = DoubleRewardButton->transform();
    // Zero scale keeps the button out of sight during the 2.5 s delay; it then grows for 1 s and
    // is full size after 3.5 s.
    button.localScale = Vector3{0, 0, 0};
    // The callback holds its own reference to the button, checked when it runs, since the button
    // may be gone by then.
    Ref<GameObject> target = DoubleRewardButton;
    Tweens::Scale(button, 1, kDoubleGrow)
        .SetDelay(kDoubleDelay)
        .SetUpdate(true)
        .SetTarget(*DoubleRewardButton)
        .OnComplete([target] {
            if (!target) return;
            // Swings between scale 1 and 0.8, one second each way. The loop has no end of its own;
            // it stops because SetTarget ties it to the button, which is what StopDoubleButton
            // kills by.
            Tweens::Scale(target->transform(), kPulseScale, kPulse)
                .SetEase(Ease::InSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUpdate(true)
                .SetTarget(*target);
        });
}

void FinishMissionPanel::StopDoubleButton() {
    if (!DoubleRewardButton) return;
    // Kill comes before the reset, as a tween still running would overwrite the full scale again.
    // This covers both the growing and the pulsing tween.
    Tweens::Kill(*DoubleRewardButton);
    DoubleRewardButton->transform().localScale = Vector3{1, 1, 1};
}

void FinishMissionPanel::HideFinishMissionPanel() {
    gameObject().SetActive(false);
    Time::setTimeScale(1);
}

void FinishMissionPanel::MenuButton() {
    PlayFlow::LoadGarage();
    // A player who has watched the rewarded ad is not shown an interstitial as well.
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady("[FinishMissionPanel].MenuButton()");
}

void FinishMissionPanel::RestartButton() {
    // The trial is still selected in the session, so the reloaded map prepares it again.
    if (PlayFlow::RestartMap() && !RewardDoubled) {
        InterstitialTimer::ShowInterstitialIfReady("[FinishMissionPanel].RestartButton()");
    }
}

void FinishMissionPanel::ContinueButton() {
    // Checked ahead of the pre-tutorial branch, so an empty tank refuses that way on too.
    if (GameData::Fuel() <= 0) {
        Log::Warning("next trial refused: no fuel");
        return;
    }
    if (!GameData::IsPreTutorialCompleted()) {
        // The step and the money are written before MenuButton starts loading the garage.
        GameData::setPreTutorialStep(GameData::PreTutorialStep() + 1);
        GameData::setMoney(GameData::Money() + 10000.01f);
        MenuButton();
        return;
    }
    SessionData* session = SessionData::Instance;
    auto map = session ? MapOf(static_cast<int>(MissionsContainer::TrialList())) : std::nullopt;
    if (!map) return;
    // Trials are numbered from 1 here, so the last one equals the count: with 10 trials, 9 goes on
    // to 10 and 10 goes to the garage.
    if (SessionData::Mission2Start >= map->trialsCount) {
        MenuButton();
        return;
    }
    // Fuel is taken only now, when a next trial is known to exist; the returns above cost nothing.
    GameData::setFuel(GameData::Fuel() - 1);
    // The session must name the new trial and have StartMission set before the load, because the
    // map prepares its trial from them.
    ++SessionData::Mission2Start;
    session->StartMission = true;
    Time::setTimeScale(1);
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(map->scene);
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady("[FinishMissionPanel].StartMission()");
}

void FinishMissionPanel::KeepDrivingButton() {
    if (MissionCanvas::Instance) MissionCanvas::Instance->FinishMission();
}

void FinishMissionPanel::DoubleReward() {
    // A second ad's reward finds the reward doubled already (CompleteMethod) and pays nothing.
    if (RewardDoubled) return;
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The ad can outlive the panel, so the callback checks this reference before it touches the
    // panel.
    Ref<FinishMissionPanel> self(this);
    AdController::ShowRewarded(DoubleRewardPlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

void FinishMissionPanel::CompleteMethod() {
    // Stops a second ad's callback, and one that arrives when the mission controller is gone.
    if (RewardDoubled || !_controller) return;
    float reward = _controller->GetMissionReward();
    StopDoubleButton();
    SetActive(DoubleRewardButton, false);
    SetActive(DoubledRewardText, true);
    // Adds the reward once, on top of what the run itself paid: for a reward of 300, money and
    // experience each grow by 300 here, while the text shows 600.
    GameData::setMoney(GameData::Money() + reward);
    GameData::setTotalExp(GameData::TotalExp() + reward);
    if (PlayerRewardText) PlayerRewardText->text = RoundedText(2 * reward);
    RewardDoubled = true;
    TopBar::UpdateTopBar();
    // Saved after both sums are in the game data, so the save holds the doubled reward.
    GameData::Save(false);
}

void FinishMissionPanel::Describe(ComponentClass<FinishMissionPanel>& c) {
    c.Field("Title", &FinishMissionPanel::Title)
        .Field("PlayerTimeText", &FinishMissionPanel::PlayerTimeText)
        .Field("PlayerRewardText", &FinishMissionPanel::PlayerRewardText)
        .Field("RewardTextObject", &FinishMissionPanel::RewardTextObject)
        .Field("StarOn", &FinishMissionPanel::StarOn)
        .Field("StarOff", &FinishMissionPanel::StarOff)
        .Field("Star1", &FinishMissionPanel::Star1)
        .Field("Star2", &FinishMissionPanel::Star2)
        .Field("Star3", &FinishMissionPanel::Star3)
        .Field("DoubleRewardButton", &FinishMissionPanel::DoubleRewardButton)
        .Field("DoubledRewardText", &FinishMissionPanel::DoubledRewardText)
        .Field("_animator", &FinishMissionPanel::_animator)
        .Field("ExitTrialButton", &FinishMissionPanel::ExitTrialButton)
        .Field("RetryTrialButton", &FinishMissionPanel::RetryTrialButton)
        .Field("SpObject", &FinishMissionPanel::SpObject)
        .Operation("MenuButton", &FinishMissionPanel::MenuButton)
        .Operation("RestartButton", &FinishMissionPanel::RestartButton)
        .Operation("DoubleReward", &FinishMissionPanel::DoubleReward)
        .Operation("ContinueButton", &FinishMissionPanel::ContinueButton)
        .Operation("KeepDrivingButton", &FinishMissionPanel::KeepDrivingButton);
}

}  // namespace crumple
