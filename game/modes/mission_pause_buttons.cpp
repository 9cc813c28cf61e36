/*
 * Fits the pause panel to the current play. Enabling the component or toggling the ghost runs
 * Refresh, which reads the trial state and the ghost setting afresh and writes them to the row,
 * the panel height and the label. A trial that starts or ends in between shows only at the next
 * Refresh.
 */
#include "game/modes/mission_pause_buttons.h"

#include "game/modes/ghost_car.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/missions_container.h"
#include "game/progression/session_data.h"
#include "platform/engine/component_class.h"
#include "platform/localization.h"
#include "platform/services.h"

namespace crumple {
namespace {

// Needs the session's StartMission flag as well as a current controller; a missing singleton
// counts as no trial.
bool InTrial() {
    return SessionData::Instance && SessionData::Instance->StartMission && MissionsContainer::Instance &&
           MissionsContainer::Instance->CurrentMissionController;
}

}  // namespace

void MissionPauseButtons::OnEnable() { Refresh(); }

void MissionPauseButtons::Refresh() {
    bool trial = InTrial();
    if (row) row->SetActive(trial);
    if (auto* panel = GetComponent<RectTransform>()) panel->sizeDelta.y = trial ? trialHeight : plainHeight;
    if (ghostLabel) ghostLabel->text = Services::localization().Get(GhostCar::IsShown() ? "pause_ghost_on" : "pause_ghost_off");
}

void MissionPauseButtons::ExitTrial() {
    // Checked again at the press, since the row shows the state of the last Refresh.
    if (!InTrial()) return;
    if (MissionCanvas::Instance) MissionCanvas::Instance->TextExitMission();
}

void MissionPauseButtons::ToggleGhost() {
    GhostCar::SetShown(!GhostCar::IsShown());
    // Comes after the flip, because the label is read back from GhostCar.
    Refresh();
}

void MissionPauseButtons::Describe(ComponentClass<MissionPauseButtons>& c) {
    c.Field("row", &MissionPauseButtons::row)
        .Field("ghostLabel", &MissionPauseButtons::ghostLabel)
        .Field("plainHeight", &MissionPauseButtons::plainHeight)
        .Field("trialHeight", &MissionPauseButtons::trialHeight)
        .Operation("ExitTrial", &MissionPauseButtons::ExitTrial)
        .Operation("ToggleGhost", &MissionPauseButtons::ToggleGhost);
}

}  // namespace crumple
