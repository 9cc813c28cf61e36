/*
 * Runs the pause panel and its buttons. Show may stop game time, but Hide does not start it again,
 * so each way out sets the time scale itself: ContinueButton here, the garage and restart buttons
 * through PlayFlow. Both of those also offer an interstitial once the scene load has been asked
 * for.
 */
#include "game/modes/pause_panel.h"

#include "game/modes/exit_confirm_panel.h"
#include "game/modes/play_flow.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/interstitial_timer.h"
#include "game/services/screenshot_panel.h"
#include "platform/engine/component_class.h"

namespace crumple {

// Hides the object through its own Awake, so the scene can be stored with the panel visible.
void PausePanel::Awake() { gameObject().SetActive(false); }

void PausePanel::Show() {
    gameObject().SetActive(true);
    // An online room is shared, so its time is left alone; offline a scale of 0 holds everything
    // that runs on game time.
    if (!SessionData::Online()) Time::setTimeScale(0);
    GameData::Save(false);
}

void PausePanel::Hide() { gameObject().SetActive(false); }

void PausePanel::MenuButton() {
    // Leaving is confirmed first; a scene without the confirmation leaves at once.
    if (ExitConfirmPanel::Instance) {
        ExitConfirmPanel::Instance->Show();
    } else {
        ExitToGarageButton();
    }
}

void PausePanel::ExitToGarageButton() {
    PlayFlow::LoadGarage();
    InterstitialTimer::ShowInterstitialIfReady("[PausePanel].ExitToGarageButton()");
}

void PausePanel::RestartButton() {
    // A restart refused for lack of fuel shows no interstitial and leaves the panel open with time
    // as it was.
    if (PlayFlow::RestartMap()) InterstitialTimer::ShowInterstitialIfReady("[PausePanel].RestartButton()");
}

void PausePanel::ContinueButton() {
    // Set whatever the mode: online the scale was not stopped by Show, and offline this undoes its
    // 0.
    Time::setTimeScale(1);
    if (TopBar::Instance) {
        TopBar::Instance->Unpause();
    } else {
        // Without a top bar to end the pause, the panel closes itself.
        Hide();
    }
}

void PausePanel::ShowPhotomode() {
    if (ScreenshotPanel::Instance) ScreenshotPanel::Instance->ShowPanel();
}

void PausePanel::DisablePhotomodeBtn() {
    // The button is optional, so a scene without one passes through here unchanged.
    if (photomodeButton) photomodeButton->SetActive(false);
}

void PausePanel::EnablePhotomodeBtn() {
    if (photomodeButton) photomodeButton->SetActive(true);
}

void PausePanel::Describe(ComponentClass<PausePanel>& c) {
    c.Field("restartButton", &PausePanel::restartButton)
        .Field("photomodeButton", &PausePanel::photomodeButton)
        .Operation("MenuButton", &PausePanel::MenuButton)
        .Operation("ExitToGarageButton", &PausePanel::ExitToGarageButton)
        .Operation("RestartButton", &PausePanel::RestartButton)
        .Operation("ContinueButton", &PausePanel::ContinueButton)
        .Operation("ShowPhotomode", &PausePanel::ShowPhotomode);
}

}  // namespace crumple
