/*
 * Prepares the derby's start screen and turns its start button into a running fight. Start hides
 * the play screen, holds the car and shows either the online part or the offline one, the latter
 * filled as a trial or as a free fight. The chosen enemy count lives in DerbyBotsContainer, not
 * here, so the plus and minus buttons read it there and SetEnemies writes it back. StartDerby
 * releases the car and brings the play screen back; fightStarted_ keeps a Start that comes after
 * it from undoing that.
 */
#include "game/modes/start_derby_panel.h"

#include <algorithm>
#include <string>

#include "game/modes/bomb_thrower.h"
#include "game/modes/derby_bots_container.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Without a SessionData this is false, and the offline panel falls back to the free fight.
bool DerbyTrialStarted() { return SessionData::Instance && SessionData::Instance->IsStartDerbyTrial; }

// Held means canControl is off. With no player controller the call does nothing, so both Start and
// StartDerby can run before a car exists.
void HoldPlayerCar(bool held) {
    if (VehicleController* car = CarContainer::PlayerController()) car->canControl = !held;
}

}  // namespace

void StartDerbyPanel::Start() {
    // Pressed in the very frame the arena woke: the fight is on already.
    if (fightStarted_) return;
    MissionCanvas::HideThings2Hide();
    HoldPlayerCar(true);
    bool online = SessionData::Instance && SessionData::Instance->IsDerbyMultiplayerMode;
    SetActive(MultiplayerModePanel, online);
    SetActive(OfflineModePanel, !online);
    if (!online) {
        if (DerbyTrialStarted()) {
            ShowTrial();
        } else {
            ShowFreeFight();
        }
    }
    // Has to come after the panels are filled, since ShowTrial and ShowFreeFight both write the
    // title that is blanked here.
    if (!GameData::IsPreTutorialCompleted()) {
        SetText(TitleText, "");
        SetActive(ExpImage, false);
    }
}

// A trial that can't be found still gets its number, but counts 0 enemies and shows no reward.
void StartDerbyPanel::ShowTrial() {
    const DerbyTrialData* trial = DerbyBotsContainer::CurrentTrial();
    int index = SessionData::DerbyTrial2StartIndex;
    // The index counts from 0 and the title from 1, so index 0 reads as trial 1. The stars below
    // are looked up by the index, not by the shown number.
    SetText(TitleText, Format(Services::localization().Get("mission_trialnum"), index + 1));
    SetText(enemiesCountText, std::to_string(trial ? trial->DerbyTrialBotNames.size() : 0));
    SetActive(ChangeEnemiesCountThings, false);
    bool won = GameData::GetTrialStarsCount(SessionData::LastMapChoosePosition::Trials_Derby, index) > 0;
    // One star is enough to count as won and hide the reward.
    SetActive(TrialThings, !won && trial);
    if (trial) SetText(RewardText, RoundedText(trial->Reward));
}

void StartDerbyPanel::ShowFreeFight() {
    SetText(TitleText, Services::localization().Get("derby"));
    // Shows the count as the container holds it, or 0 when there is no container.
    int count = DerbyBotsContainer::Instance ? DerbyBotsContainer::Instance->BotsCount : 0;
    SetText(enemiesCountText, std::to_string(count));
    SetActive(ChangeEnemiesCountThings, true);
    SetActive(TrialThings, false);
}

// The one place that changes the enemy count, so the limit, both buttons, the container and the
// text stay in step.
void StartDerbyPanel::SetEnemies(int n) {
    // With a maximum of 3, a request for 4 becomes 3 and one for 0 becomes 1. The buttons below
    // are judged by the clamped number, so each goes dead at its own end of the range.
    n = std::clamp(n, 1, GameConstants::MaxDerbyEnemiesCount);
    if (minusEnemyButton) minusEnemyButton->interactable = n > 1;
    if (plusEnemyButton) plusEnemyButton->interactable = n < GameConstants::MaxDerbyEnemiesCount;
    if (DerbyBotsContainer::Instance) DerbyBotsContainer::Instance->BotsCount = n;
    SetText(enemiesCountText, std::to_string(n));
}

// Without a container there is no count to step from, so the click is ignored.
void StartDerbyPanel::MinusEnemyButtonClick() {
    if (DerbyBotsContainer::Instance) SetEnemies(DerbyBotsContainer::Instance->BotsCount - 1);
}

void StartDerbyPanel::PlusEnemyButtonClick() {
    if (DerbyBotsContainer::Instance) SetEnemies(DerbyBotsContainer::Instance->BotsCount + 1);
}

void StartDerbyPanel::StartDerby() {
    fightStarted_ = true;
    if (GameObject* car = CarContainer::PlayerCar()) {
        // The check keeps a second start from adding the component twice.
        if (!car->GetComponent<RunEngineAtAwake>()) car->AddComponent<RunEngineAtAwake>();
    }
    HoldPlayerCar(false);
    MissionCanvas::ShowThings2Hide();
    MissionCanvas::ShowRaceTimer(true, false);
    // This switches the panel's own object off; the rest of the method still runs, as it is a
    // plain call and not a coroutine.
    Hide();
    if (SessionData::LegacyMapName == kBombsArena) SwitchOnBombThrower();
    // Online no local bots are started, even when the arena has a container.
    if (SessionData::Online()) {
        MissionCanvas::HideMissionThings();
    } else if (DerbyBotsContainer::Instance) {
        DerbyBotsContainer::Instance->StartBots();
    }
}

void StartDerbyPanel::SwitchOnBombThrower() {
    // The thrower waits switched off in the arena, so it is looked for among inactive objects.
    VisitAllComponents([](Component* c) {
        // The cast gives null for every component of another type, so only a thrower's object is
        // switched on.
        auto* thrower = dynamic_cast<BombThrower*>(c);
        if (thrower) thrower->gameObject().SetActive(true);
        return thrower != nullptr;
    });
}

void StartDerbyPanel::Hide() { gameObject().SetActive(false); }

void StartDerbyPanel::Describe(ComponentClass<StartDerbyPanel>& c) {
    c.Field("TitleText", &StartDerbyPanel::TitleText)
        .Field("enemiesCountText", &StartDerbyPanel::enemiesCountText)
        .Field("OfflineModePanel", &StartDerbyPanel::OfflineModePanel)
        .Field("MultiplayerModePanel", &StartDerbyPanel::MultiplayerModePanel)
        .Field("ChangeEnemiesCountThings", &StartDerbyPanel::ChangeEnemiesCountThings)
        .Field("minusEnemyButton", &StartDerbyPanel::minusEnemyButton)
        .Field("plusEnemyButton", &StartDerbyPanel::plusEnemyButton)
        .Field("TrialThings", &StartDerbyPanel::TrialThings)
        .Field("RewardText", &StartDerbyPanel::RewardText)
        .Field("ExpImage", &StartDerbyPanel::ExpImage)
        .Operation("MinusEnemyButtonClick", &StartDerbyPanel::MinusEnemyButtonClick)
        .Operation("PlusEnemyButtonClick", &StartDerbyPanel::PlusEnemyButtonClick)
        .Operation("StartDerby", &StartDerbyPanel::StartDerby)
        .Operation("Hide", &StartDerbyPanel::Hide);
}

}  // namespace crumple
