/*
 * Asks before leaving the play and carries out the answer. Show and ConfirmExit both test the
 * session's StartMission, the first to word the question and the second to choose between the
 * garage and the game-over panel. ConfirmExit is the end of every answer, and each of its paths
 * hides the panel.
 */
#include "game/modes/exit_confirm_panel.h"

#include "game/modes/game_over_panel.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/pause_panel.h"
#include "game/modes/play_flow.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"

namespace crumple {

void ExitConfirmPanel::Awake() { gameObject().SetActive(false); }

// A trial is running while the session has one started on this map.
bool ExitConfirmPanel::TrialRunning() { return SessionData::Instance && SessionData::Instance->StartMission; }

void ExitConfirmPanel::Show() {
    if (Title) {
        Title->text = Services::localization().Get(TrialRunning() ? "exitpanel_leavetrial" : "exitpanel_returngarage");
    }
    gameObject().SetActive(true);
}

void ExitConfirmPanel::Hide() { gameObject().SetActive(false); }

void ExitConfirmPanel::ConfirmExit(bool confirm) {
    if (!confirm) {
        Hide();
        return;
    }
    bool tutorialDone = GameData::IsPreTutorialCompleted();
    if (TrialRunning() || !tutorialDone) {
        // Leaving counts as finishing the current pre-tutorial step, so step 2 becomes 3 before
        // the garage loads.
        if (!tutorialDone) GameData::setPreTutorialStep(GameData::PreTutorialStep() + 1);
        Hide();
        PlayFlow::LoadGarage();
        return;
    }
    MissionCanvas::HideGameOverThings();
    if (PausePanel::Instance) PausePanel::Instance->Hide();
    // False means the play ends as not won; the driving controls and the pause panel are taken
    // down first.
    if (GameOverPanel::Instance) GameOverPanel::Instance->Show(false);
    Hide();
}

void ExitConfirmPanel::Describe(ComponentClass<ExitConfirmPanel>& c) {
    c.Field("Title", &ExitConfirmPanel::Title).Operation("ConfirmExit", &ExitConfirmPanel::ConfirmExit);
}

}  // namespace crumple
