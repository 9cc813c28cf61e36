/*
 * Switches the panels, texts and element groups of a trial's screens and passes button presses on
 * to the trial. The static functions work on the canvas in Instance, so callers need no reference
 * to it. ShowPreviewMissionPanel records its trial as the container's current one, and the start
 * panel, the finish panel and the button handlers later fetch it through CurrentMission. The
 * clock, countdown and warning only display values that the running trial pushes in; no race state
 * is kept here.
 */
#include "game/modes/mission_canvas.h"

#include "game/modes/coins_progress.h"
#include "game/modes/finish_mission_panel.h"
#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/modes/pause_panel.h"
#include "game/modes/start_mission_panel.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/services.h"
#include "platform/localization.h"
#include "platform/tween.h"

#include <cmath>
#include <cstdio>

namespace crumple {
namespace {

// Empty entries are skipped, so a gap in a scene's list does no harm.
void SetAll(const std::vector<Ref<GameObject>>& list, bool active) {
    for (const auto& go : list) {
        if (go) go->SetActive(active);
    }
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

std::string Word(std::string_view id) { return Services::localization().Get(id); }

// The star fades out while it grows to twice its size.
void TakeStarAway(Image* star) {
    if (!star) return;
    Tweens::Fade(*star, 0, 1);
    // The end size is worked out from the star's present scale, so repeated calls would compound.
    // The trial's star3_hidden and star2_hidden flags keep it to one call for each star in a run.
    Tweens::Scale(star->transform(), star->transform().localScale * 2, 1);
}

}  // namespace

void MissionCanvas::Awake() {
    HideCountdownTimerText();
    SetActive(ProgressBack, false);
    SetActive(PreviewMissionPanel, false);
    SetActive(WrongDirectionPanel, false);
    if (StartMissionPanel) StartMissionPanel->HideStartMissionPanel();
    if (FinishMissionPanel) FinishMissionPanel->HideFinishMissionPanel();
}

void MissionCanvas::Start() { ShowMapProgresses(true); }

// Null when the scene has no container or no trial has been chosen, so callers test the result
// before using it.
MissionController* MissionCanvas::CurrentMission() {
    return MissionsContainer::Instance ? MissionsContainer::Instance->CurrentMissionController.get() : nullptr;
}

void MissionCanvas::ShowPreviewMissionPanel(MissionController& mc) {
    // Recorded before the canvas check, so CurrentMission answers with this trial even when there
    // is no canvas to show it on.
    if (MissionsContainer::Instance) MissionsContainer::Instance->CurrentMissionController = &mc;
    if (!Instance) return;
    if (Instance->PreviewMissionPanelTitle) {
        Instance->PreviewMissionPanelTitle->text =
            GameData::IsPreTutorialCompleted() ? Format(Word("mission_trialnum"), mc.MissionId) : "";
    }
    // The three-star reward is quoted whatever was earned before. The run itself may pay another
    // amount or nothing, since MissionController::RewardFor pays only for a star level newly
    // reached.
    if (Instance->PreviewMissionPanelReward) Instance->PreviewMissionPanelReward->text = RoundedText(mc.Mission_Reward3);
    SetActive(Instance->PreviewMissionPanel, true);
}

void MissionCanvas::HidePreviewMissionPanel() {
    if (Instance) SetActive(Instance->PreviewMissionPanel, false);
}

void MissionCanvas::PreStartMission() {
    if (MissionController* mc = CurrentMission()) mc->PreStartMission();
}

// The play elements hidden here come back in HideStartMissionPanel, when the countdown begins. The
// map's coin counter stays away for the whole run and returns in FinishMission or TextExitMission.
void MissionCanvas::ShowStartMissionPanel() {
    if (!Instance) return;
    ShowMapProgresses(false);
    HideThings2Hide();
    HidePreviewMissionPanel();
    MissionController* mc = CurrentMission();
    if (Instance->StartMissionPanel && mc) Instance->StartMissionPanel->ShowStartMissionPanel(*mc);
}

void MissionCanvas::HideStartMissionPanel() {
    if (!Instance) return;
    ShowThings2Hide();
    if (Instance->StartMissionPanel) Instance->StartMissionPanel->HideStartMissionPanel();
}

void MissionCanvas::UpdateCountdownTimerText(const std::string& text) {
    if (!Instance || !Instance->TimerText) return;
    Instance->TimerText->gameObject().SetActive(true);
    Instance->TimerText->text = text;
    if (Instance->TimerTextAnimator) Instance->TimerTextAnimator->Play("TimerAnim");
}

void MissionCanvas::HideCountdownTimerText() {
    if (Instance && Instance->TimerText) Instance->TimerText->gameObject().SetActive(false);
}

void MissionCanvas::UpdateProgressText(int currCheckPoint, int totalCheckpoints) {
    if (!Instance) return;
    SetActive(Instance->ProgressBack, true);
    if (Instance->ProgressText) {
        Instance->ProgressText->text = Format(Word("mission_CPprogress"), currCheckPoint, totalCheckpoints);
    }
}

// Zero, negative and NaN times all read "00:00:00", because the comparison with 0 fails for each.
// Multiplying as a double keeps the product exact, so the floor never sees a value that float
// rounding has pushed up to the next hundredth.
std::string MissionCanvas::RaceTimeText(float seconds) {
    // Hours are not shown; the hundredths are cut, not rounded, as a clock shows them.
    long long hundredths = seconds > 0 ? static_cast<long long>(std::floor(static_cast<double>(seconds) * 100)) : 0;
    // For 65.25 seconds there are 6525 hundredths: 25 remain here, 65 whole seconds leave 5, and
    // 6525 / 6000 gives 1 minute. Minutes wrap after an hour, so 3661.5 seconds reads "01:01:50".
    int ff = static_cast<int>(hundredths % 100);
    int ss = static_cast<int>(hundredths / 100 % 60);
    int mm = static_cast<int>(hundredths / 6000 % 60);
    // The remainders keep each number to two digits, so the text takes eight characters and a
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", mm, ss, ff);
    return text;
}

void MissionCanvas::UpdateTimerText(float time) {
    if (Instance && Instance->MissionTimer) Instance->MissionTimer->text = RaceTimeText(time);
}

void MissionCanvas::ShowRaceTimer(bool show, bool stars) {
    if (!Instance || !Instance->MissionTimer) return;
    // Zeroed whether the clock is being shown or hidden, so a new run does not open on the time of
    // the last one.
    UpdateTimerText(0);
    Instance->MissionTimer->gameObject().SetActive(show);
    for (Image* star : {Instance->Star2.get(), Instance->Star3.get()}) {
        if (star) star->gameObject().SetActive(stars);
    }
}

void MissionCanvas::HideStar3() {
    if (Instance) TakeStarAway(Instance->Star3.get());
}

void MissionCanvas::HideStar2() {
    if (Instance) TakeStarAway(Instance->Star2.get());
}

void MissionCanvas::ShowWrongDirection(float timer) {
    if (!Instance) return;
    SetActive(Instance->WrongDirectionPanel, true);
    // The time left is rounded to the nearest second: 4.6 reads as 5, and 0.4 already reads as 0.
    if (Instance->WrongDirectionTimerText) {
        Instance->WrongDirectionTimerText->text =
            Format(Word("wrong_direction_timer_text"), static_cast<int>(std::lround(timer)));
    }
}

// The trial calls this at every physics step while the car is within range, so it has to stay
// cheap and harmless when the panel is already hidden.
void MissionCanvas::HideWrongDirection() {
    if (Instance) SetActive(Instance->WrongDirectionPanel, false);
}

// The trial calls this after storing its stars and paying the reward, so the panel can read the
// final values from it. The elements hidden here return in FinishMission.
void MissionCanvas::ShowFinishMissionPanel() {
    if (!Instance) return;
    SetActive(Instance->ProgressBack, false);
    HideThings2Hide();
    MissionController* mc = CurrentMission();
    if (Instance->FinishMissionPanel && mc) Instance->FinishMissionPanel->ShowFinishMissionPanel(*mc);
}

// The screen is put back first and the trial told last, so the finish panel is already gone when
// the trial gives the car back to the player.
void MissionCanvas::FinishMission() {
    ShowMapProgresses(true);
    ShowRaceTimer(false);
    ShowThings2Hide();
    if (FinishMissionPanel) FinishMissionPanel->HideFinishMissionPanel();
    if (MissionController* mc = CurrentMission()) mc->FinishMission();
}

// The countdown text and the wrong-direction panel are left to the trial's own ExitMission, which
// also stops the routine that writes the countdown.
void MissionCanvas::ExitMission() {
    if (Instance) SetActive(Instance->ProgressBack, false);
    ShowRaceTimer(false);
    if (MissionController* mc = CurrentMission()) mc->ExitMission();
}

void MissionCanvas::TextExitMission() {
    ShowMapProgresses(true);
    ExitMission();
    // Comes last, when the current trial has already stopped and returned control of the car.
    if (PausePanel::Instance) PausePanel::Instance->ContinueButton();
}

void MissionCanvas::ShowMapProgresses(bool show) {
    if (!Instance) return;
    // Unset in the file: the map's coin counter, wherever its layout put it.
    if (!Instance->CoinsProgressBack && CoinsProgress::Instance) Instance->CoinsProgressBack = &CoinsProgress::Instance->gameObject();
    // The fallback found above is kept in the field, so later calls use it directly. With no
    // counter at all, nothing happens.
    SetActive(Instance->CoinsProgressBack, show);
}

// Hides are not counted: one call shows the whole group however often it was hidden, including an
// element that other code had switched off for its own reasons.
void MissionCanvas::ShowThings2Hide() {
    if (Instance) SetAll(Instance->Things2Hide, true);
}

void MissionCanvas::HideThings2Hide() {
    if (Instance) SetAll(Instance->Things2Hide, false);
}

void MissionCanvas::ShowGameOverThings() {
    if (Instance) SetAll(Instance->Things2HideAtGameOver, true);
}

void MissionCanvas::HideGameOverThings() {
    if (Instance) SetAll(Instance->Things2HideAtGameOver, false);
}

void MissionCanvas::HideMissionThings() {
    if (Instance) SetActive(Instance->PreviewMissionPanel, false);
}

// Scene data reaches the members through these strings, so renaming one here cuts it off from
// scenes that use the old name. The three operations are the button handlers of the preview,
// finish and pause panels.
void MissionCanvas::Describe(ComponentClass<MissionCanvas>& c) {
    c.Field("PreviewMissionPanel", &MissionCanvas::PreviewMissionPanel)
        .Field("PreviewMissionPanelTitle", &MissionCanvas::PreviewMissionPanelTitle)
        .Field("PreviewMissionPanelReward", &MissionCanvas::PreviewMissionPanelReward)
        .Field("ProgressBack", &MissionCanvas::ProgressBack)
        .Field("ProgressText", &MissionCanvas::ProgressText)
        .Field("MissionTimer", &MissionCanvas::MissionTimer)
        .Field("TimerText", &MissionCanvas::TimerText)
        .Field("TimerTextAnimator", &MissionCanvas::TimerTextAnimator)
        .Field("Star3", &MissionCanvas::Star3)
        .Field("Star2", &MissionCanvas::Star2)
        .Field("StartMissionPanel", &MissionCanvas::StartMissionPanel)
        .Field("FinishMissionPanel", &MissionCanvas::FinishMissionPanel)
        .Field("CoinsProgressBack", &MissionCanvas::CoinsProgressBack)
        .Field("WrongDirectionPanel", &MissionCanvas::WrongDirectionPanel)
        .Field("WrongDirectionTimerText", &MissionCanvas::WrongDirectionTimerText)
        .Field("Things2Hide", &MissionCanvas::Things2Hide)
        .Field("Things2HideAtGameOver", &MissionCanvas::Things2HideAtGameOver)
        .Operation("PreStartMission", &MissionCanvas::PreStartMission)
        .Operation("FinishMission", &MissionCanvas::FinishMission)
        .Operation("TextExitMission", &MissionCanvas::TextExitMission);
}

}  // namespace crumple
