/*
 * Shows the player's progress on this map and waits for the start button. Start fills the four
 * texts from GameData, hides the play screen's elements and picks the online or the offline panel.
 * StartFreemode closes the panel, gives the car its engine component and brings those elements
 * back with the timer at zero. The texts are written once, in Start, so progress made later does
 * not change them.
 */
#include "game/modes/start_freemode_panel.h"

#include <string>

#include "game/modes/mission_canvas.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Counts trials, not stars: one with three stars adds 1, the same as one with a single star.
int FreeRideTrialsWithStars() {
    int count = 0;
    // Trial ids run from 1 up to and including the total, so the loop must not start at 0.
    for (int id = 1; id <= GameConstants::NEWFREEMODETrialsCount; ++id) {
        if (GameData::GetTrialStarsCount(SessionData::LastMapChoosePosition::Trials_CrashArena, id) > 0) ++count;
    }
    return count;
}

}  // namespace

void StartFreemodePanel::Start() {
    // The scene's name is the key under which both coin numbers are looked up.
    const std::string map = gameObject().scene().name();
    SetText(TrialsCompletedText, std::to_string(FreeRideTrialsWithStars()));
    SetText(TotalTrialsText, "/" + std::to_string(GameConstants::NEWFREEMODETrialsCount));
    SetText(CurrentCoinsCollectedText, std::to_string(GameData::GetCoinsCollectedOnMap(map)));
    SetText(TotalCoinsText, "/" + std::to_string(GameData::GetTotalCoinsOnMap(map)));
    MissionCanvas::HideThings2Hide();
    bool online = SessionData::Online();
    if (multiplayerPanel) multiplayerPanel->SetActive(online);
    if (freemodePanel) freemodePanel->SetActive(!online);
}

void StartFreemodePanel::StartFreemode() {
    Hide();
    CarContainer* container = CarContainer::Instance;
    // With no container or no car the engine step is skipped, and the play screen still opens.
    if (GameObject* car = container ? container->currCar.get() : nullptr) {
        if (!car->GetComponent<RunEngineAtAwake>()) car->AddComponent<RunEngineAtAwake>();
    }
    MissionCanvas::ShowThings2Hide();
    MissionCanvas::UpdateTimerText(0);
}

void StartFreemodePanel::Hide() { gameObject().SetActive(false); }

void StartFreemodePanel::Describe(ComponentClass<StartFreemodePanel>& c) {
    c.Field("TrialsCompletedText", &StartFreemodePanel::TrialsCompletedText)
        .Field("TotalTrialsText", &StartFreemodePanel::TotalTrialsText)
        .Field("CurrentCoinsCollectedText", &StartFreemodePanel::CurrentCoinsCollectedText)
        .Field("TotalCoinsText", &StartFreemodePanel::TotalCoinsText)
        .Field("freemodePanel", &StartFreemodePanel::freemodePanel)
        .Field("multiplayerPanel", &StartFreemodePanel::multiplayerPanel)
        .Operation("StartFreemode", &StartFreemodePanel::StartFreemode)
        .Operation("Hide", &StartFreemodePanel::Hide);
}

}  // namespace crumple
