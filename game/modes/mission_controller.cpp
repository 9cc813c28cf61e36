/*
 * Runs a trial from its start panel to its result. PreStartMission locks the car, clears the roads
 * and sets the car on the first marker; StartMission spawns the first checkpoint and starts the
 * countdown, which unlocks the car and sets missionInProgress_. While that flag is set, Update
 * runs the clock and FixedUpdate watches for a car driving away. PlayerEnteredCheckPoint advances
 * currCheckpoint until Finish stores the stars and pays the reward. FinishMission, or ExitMission
 * for an abandoned run, then brings back the traffic and the other trials.
 */
#include "game/modes/mission_controller.h"

#include <algorithm>

#include "game/modes/checkpoints_container.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/missions_container.h"
#include "game/modes/pause_panel.h"
#include "game/modes/start_freemode_panel.h"
#include "game/modes/police_bots_container.h"
#include "game/modes/police_car.h"
#include "game/modes/top_bar.h"
#include "game/modes/traffic_car.h"
#include "game/modes/traffic_system.h"
#include "game/modes/waypoint_arrow.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/anaytics.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {
namespace {

// Clears both movement and spin; otherwise a car moved to a marker would carry on from there at
// its old speed.
void StopBody(VehicleController& car) {
    if (Rigidbody* rb = car.rigidbody()) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
}

}  // namespace

// The tighter limit is tested first, since a time that meets it meets the other too. With time2 =
// 60 and time3 = 45, a run of 45 seconds earns three stars, 45.1 or 60 earns two, and 61 earns
// one. A finished run never earns zero.
int MissionController::StarsForTime(float time, int time2, int time3) {
    if (time <= static_cast<float>(time3)) return 3;
    if (time <= static_cast<float>(time2)) return 2;
    return 1;
}

// Here stored is the count after the run and old the count before it. Going from 1 star to 3 pays
// reward3 alone, without reward2 for the level skipped; repeating a two-star run, with 2 before
// and after, pays nothing.
float MissionController::RewardFor(int stored, int old, float reward1, float reward2, float reward3) {
    if (stored == 3 && old <= 2) return reward3;
    if (stored == 2 && old <= 1) return reward2;
    if (stored <= 1 && old <= 0) return reward1;
    return 0;
}

void MissionController::Awake() {
    _checkPointsContainer = gameObject().GetComponentInChildren<CheckPointsContainer>(true);
    if (_checkPointsContainer) _checkPointsContainer->Collect();
}

int MissionController::StoredStars() const {
    return GameData::GetTrialStarsCount(MissionsContainer::TrialList(), MissionId);
}

void MissionController::PreStartMission() {
    if (SessionData::Instance) SessionData::Instance->StartMission = true;
    SessionData::Mission2Start = MissionId;
    // Taken before the race because Finish may overwrite the stored count, and RewardFor needs
    // both values to tell which level is new.
    old_stars_record = StoredStars();
    car = CarContainer::PlayerController();
    if (car) car->canControl = false;

    // The start trigger has to go, as the car is about to be set down on the very marker it hangs
    // under.
    DestroySpawnedTriggers();
    if (MissionsContainer::Instance) MissionsContainer::Instance->DisableMissionsExceptCurrent(this);
    MissionCanvas::HidePreviewMissionPanel();
    MissionCanvas::ShowMapProgresses(false);
    MissionCanvas::ShowStartMissionPanel();
    if (StartFreemodePanel::Instance) StartFreemodePanel::Instance->Hide();
    SetTraffic(false);

    // A trial can be run again in the same scene, so its progress and clock restart here. The two
    // star flags follow in StartMission.
    currCheckpoint = 0;
    time = 0;
    PlaceCarAt(0);
    // Game time has to run, or the car would hang in the air at PlaceHeight above the marker.
    Time::setTimeScale(1);
}

void MissionController::StartMission() {
    star3_hidden = false;
    star2_hidden = false;
    Time::setTimeScale(1);
    MissionCanvas::HideStartMissionPanel();
    // With currCheckpoint at 0 this puts a trigger at marker 1. The car stays locked until the
    // countdown ends, so it cannot drive there before the clock runs.
    SpawnNextCheckPoint();
    UpdateProgressText();
    MissionCanvas::ShowRaceTimer(true);
    if (car) car->gameObject().AddComponent<RunEngineAtAwake>();
    StartCoroutine(CountDown());
}

Routine MissionController::CountDown() {
    if (PausePanel::Instance) PausePanel::Instance->DisablePhotomodeBtn();
    // The texts 3, 2 and 1 each stay up for one real second, so the race begins three seconds
    // after StartMission.
    for (int count = 3; count > 0; --count) {
        MissionCanvas::UpdateCountdownTimerText(std::to_string(count));
        co_await RealSeconds{1};
    }
    // The clock starts together with "GO!", not when that text disappears a second later. Setting
    // the flag opens both Update and FixedUpdate.
    missionInProgress_ = true;
    SetTrialReset(true);
    if (WaypointArrow::Instance) WaypointArrow::Instance->ShowArrow();
    if (car) car->canControl = true;
    MissionCanvas::UpdateCountdownTimerText("GO!");
    co_await RealSeconds{1};
    MissionCanvas::HideCountdownTimerText();
    if (PausePanel::Instance) PausePanel::Instance->EnablePhotomodeBtn();
}

// Marker 0 is the start, so triggers begin at marker 1. With five markers, 1 to 3 get the
// checkpoint template and 4, which is Count() - 1, gets the finish. Each trigger is made a child
// of its marker, which is where DestroySpawnedTriggers looks for it.
void MissionController::SpawnNextCheckPoint() {
    int next = currCheckpoint + 1;
    Transform* marker = _checkPointsContainer ? _checkPointsContainer->At(next) : nullptr;
    if (!marker) return;
    bool finish = next == _checkPointsContainer->Count() - 1;
    Assets::Instantiate(finish ? FinishTemplate : CheckPointTemplate, marker->position(), marker->rotation(), marker);
    arrowTarget = &marker->gameObject();
    if (WaypointArrow::Instance) WaypointArrow::Instance->Target = arrowTarget;
}

void MissionController::UpdateProgressText() const {
    // The start marker is not a checkpoint to reach, so five markers begin as 0 of 4.
    int total = _checkPointsContainer ? _checkPointsContainer->Count() - 1 : 0;
    MissionCanvas::UpdateProgressText(currCheckpoint, total);
}

void MissionController::Update() {
    if (!missionInProgress_) return;
    if (WaypointArrow::Instance && arrowTarget) WaypointArrow::Instance->Face(arrowTarget->transform().position());
    time += Time::deltaTime();  // game time: the clock stops while the game is paused
    MissionCanvas::UpdateTimerText(time);
    if (!star3_hidden && time >= static_cast<float>(Mission_Time3)) {
        star3_hidden = true;
        MissionCanvas::HideStar3();
    }
    // Star 3 always goes before star 2. If one long frame passes both limits, both go in that
    // frame, because star3_hidden was set just above.
    if (star3_hidden && !star2_hidden && time >= static_cast<float>(Mission_Time2)) {
        star2_hidden = true;
        MissionCanvas::HideStar2();
    }
}

void MissionController::FixedUpdate() {
    if (!missionInProgress_ || !car || !_checkPointsContainer) return;
    Transform* from = _checkPointsContainer->At(currCheckpoint);
    Transform* to = _checkPointsContainer->At(currCheckpoint + 1);
    // One of the two is missing once there is no further marker to head for, and then there is no
    // leg to measure.
    if (!from || !to) return;
    float dCar = (car->transform().position() - to->position()).magnitude();
    float dLeg = (from->position() - to->position()).magnitude();
    // The car counts as going the wrong way once it is more than twice the leg's straight length
    // from the next marker. On a 100-metre leg it may stray up to 200 metres from that marker,
    // which leaves room for a winding road. Coming back within range clears the whole count.
    if (dCar <= 2 * dLeg) {
        wrongDirection_time = 0;
        MissionCanvas::HideWrongDirection();
        return;
    }
    wrongDirection_time += Time::fixedDeltaTime();
    float left = wrongDirection_timer - wrongDirection_time;
    // After wrongDirection_timer seconds out of range, 5 by default, the car is put back. The
    // reset also zeroes wrongDirection_time, so counting starts afresh, and left is raised to 0 so
    // that the panel does not show a negative number.
    if (left < 0) {
        ResetCarToLastCheckPoint();
        left = 0;
    }
    MissionCanvas::ShowWrongDirection(left);
}

// Each call counts as one checkpoint, without asking which trigger was entered, so a trigger must
// report only once. With five markers, calls one to three spawn the next trigger and the fourth
// finishes the race.
void MissionController::PlayerEnteredCheckPoint() {
    ++currCheckpoint;
    int last = _checkPointsContainer ? _checkPointsContainer->Count() - 1 : 0;
    if (currCheckpoint < last) {
        SpawnNextCheckPoint();
        UpdateProgressText();
        return;
    }
    Finish();
}

void MissionController::Finish() {
    if (WaypointArrow::Instance) WaypointArrow::Instance->HideArrow();
    missionInProgress_ = false;
    SetTrialReset(false);
    MissionCanvas::HideWrongDirection();
    if (car) car->canControl = false;

    int stars = StarsForTime(time, Mission_Time2, Mission_Time3);
    // Only a better count is written, so a slow run never lowers the record. This must come before
    // GetMissionReward, which reads the stored count back.
    if (stars > StoredStars()) GameData::SetTrialStarsCount(MissionsContainer::TrialList(), MissionId, stars);
    // Before the pre-tutorial is completed a run can still store stars, but it pays no money or
    // experience and is not reported.
    if (GameData::IsPreTutorialCompleted()) {
        float reward = GetMissionReward();
        GameData::setMoney(GameData::Money() + reward);
        GameData::setTotalExp(GameData::TotalExp() + reward);
        GameData::Save(false);
        Anaytics::TrialCompleted(SceneManager::GetActiveScene().name(), MissionId, GameData::PlayerCar(), StoredStars());
    }
    MissionCanvas::ShowFinishMissionPanel();
}

float MissionController::GetMissionReward() const {
    // Where stars are not kept the count would read 0 before and after, and RewardFor would then
    // pay reward1 for every run.
    if (!MissionsContainer::KeepsStars()) return 0;
    return RewardFor(StoredStars(), old_stars_record, Mission_Reward1, Mission_Reward2, Mission_Reward3);
}

// Reached from the wrong-direction timeout and, through trialReset, from the car-reset button. The
// clock keeps running, so a reset costs the player time.
void MissionController::ResetCarToLastCheckPoint() {
    if (!car) return;
    wrongDirection_time = 0;
    car->canControl = false;
    StopBody(*car);
    PlaceCarAt(std::max(currCheckpoint, 0));
    car->StartResetCooldown();
    // A second reset may come while the first is settling. Without this stop, the older routine
    // would unlock the car too early for the new one.
    StopCoroutine(resetRoutine_);
    resetRoutine_ = StartCoroutine(SettleAfterReset());
}

Routine MissionController::SettleAfterReset() {
    co_await Seconds{0.1f};
    if (car) StopBody(*car);
    co_await Seconds{0.5f};
    if (car && missionInProgress_) car->canControl = true;
}

void MissionController::PlaceCarAt(int checkpoint) {
    Transform* marker = _checkPointsContainer ? _checkPointsContainer->At(checkpoint) : nullptr;
    if (!car || !marker) return;
    StopBody(*car);
    Vector3 at = marker->position() + Vector3::up() * PlaceHeight;
    // With a rigid body the pose is set on the body, so physics works from the new place at once;
    // the transform is moved directly only when there is none.
    if (Rigidbody* rb = car->rigidbody()) {
        rb->setPosition(at);
        rb->setRotation(marker->rotation());
    } else {
        car->transform().SetPositionAndRotation(at, marker->rotation());
    }
}

// While the race runs, the car-reset button puts the car back at the last checkpoint.
void MissionController::SetTrialReset(bool on) {
    if (!CarContainer::Instance) return;
    if (on) {
        // The callback holds a Ref instead of a bare this, so if it outlives the trial it finds
        // the Ref empty and does nothing.
        Ref<MissionController> self(this);
        CarContainer::Instance->trialReset = [self] {
            if (self) self->ResetCarToLastCheckPoint();
        };
    } else {
        CarContainer::Instance->trialReset = nullptr;
    }
}

// The map's traffic and police leave the roads for a trial (a trial chosen in the garage never
// sees them), so a run meets the roads its limits were calibrated on; the traffic comes back
// when the player drives on.
void MissionController::SetTraffic(bool on) {
    if (!on) {
        // This car is a traffic car and hides the member of the same name, the player's car,
        // inside the loop.
        for (TrafficCar* car : FindObjectsOfType<TrafficCar>()) Destroy(&car->gameObject());
        for (PoliceCar* police : FindObjectsOfType<PoliceCar>()) Destroy(&police->gameObject());
        if (PoliceBotsContainer::Instance) Destroy(&PoliceBotsContainer::Instance->gameObject());
        for (TrafficSystem* traffic : FindObjectsOfType<TrafficSystem>()) {
            // Traffic systems are switched off and remembered, not destroyed like the cars and the
            // police, so the traffic can return later while the police container cannot.
            traffic->gameObject().SetActive(false);
            pausedTraffic_.emplace_back(traffic);
        }
        return;
    }
    for (const Ref<TrafficSystem>& traffic : pausedTraffic_) {
        if (!traffic) continue;
        traffic->gameObject().SetActive(true);
        // A system paused before it was ever initialised gets its start now, around the player's
        // car.
        if (!traffic->initialised() && car) traffic->Initialise(car->gameObject());
    }
    // Emptied so that a later call does not wake the same systems again.
    pausedTraffic_.clear();
}

// Finish has already stopped the clock, hidden the arrow and released the reset button, so only
// the roads, the car's lock and the other trials are left to restore.
void MissionController::FinishMission() {
    if (SessionData::Instance) SessionData::Instance->StartMission = false;
    SetTraffic(true);
    missionFinished_ = true;
    TopBar::UpdateTopBar();
    if (car) car->canControl = true;
    if (MissionsContainer::Instance) MissionsContainer::Instance->EnableMissions();
}

// May come during the countdown or the race, so it undoes the effects of both. No stars are stored
// and no reward is paid.
void MissionController::ExitMission() {
    if (SessionData::Instance) SessionData::Instance->StartMission = false;
    SetTraffic(true);
    if (WaypointArrow::Instance) WaypointArrow::Instance->HideArrow();
    missionInProgress_ = false;
    SetTrialReset(false);
    // Otherwise a countdown still waiting would go on to set missionInProgress_ and start the race
    // after the player had left it. Since the routine can no longer hide its own text, the next
    // line does.
    StopAllCoroutines();
    MissionCanvas::HideCountdownTimerText();
    MissionCanvas::HideWrongDirection();
    if (car) car->canControl = true;
    RespawnStartTrigger();
    if (MissionsContainer::Instance) MissionsContainer::Instance->EnableMissions();
}

void MissionController::EnableMission() {
    // Activated first, so that Awake has had its chance to find the checkpoint container before
    // the start trigger needs it.
    gameObject().SetActive(true);
    RespawnStartTrigger();
}

void MissionController::DestroySpawnedTriggers() {
    if (!_checkPointsContainer) return;
    for (const Ref<GameObject>& marker : _checkPointsContainer->checkpoints) {
        if (!marker) continue;
        for (Transform* child : marker->transform().children()) {
            // Only trigger volumes are removed; other children of a marker stay in place.
            if (CheckPointsContainer::IsTriggerVolume(child->gameObject())) Destroy(&child->gameObject());
        }
    }
}

void MissionController::RespawnStartTrigger() {
    // Clearing first keeps repeated calls from stacking start triggers, and removes the checkpoint
    // trigger that an abandoned run left waiting.
    DestroySpawnedTriggers();
    Transform* start = _checkPointsContainer ? _checkPointsContainer->At(0) : nullptr;
    if (start) Assets::Instantiate(StartTriggerTemplate, start->position(), start->rotation(), start);
}

void MissionController::Describe(ComponentClass<MissionController>& c) {
    c.Field("MissionId", &MissionController::MissionId)
        .Field("Mission_Reward1", &MissionController::Mission_Reward1)
        .Field("Mission_Reward2", &MissionController::Mission_Reward2)
        .Field("Mission_Reward3", &MissionController::Mission_Reward3)
        .Field("Mission_Time2", &MissionController::Mission_Time2)
        // Checked once the whole block is read, so it may come before Mission_Time2.
        .Setter("Mission_Time3", "integer (seconds, at most Mission_Time2)",
                [](MissionController& m, const FieldValue& v) {
                    m.Mission_Time3 = v.Int();
                    // Equal limits are accepted, and then two stars cannot be earned, as a time
                    // that meets one limit meets both. Update relies on this order too, since it
                    // takes star 2 away only after star 3.
                    if (m.Mission_Time3 > m.Mission_Time2) {
                        throw FieldError(std::to_string(m.Mission_Time3) + " is above Mission_Time2 (" +
                                         std::to_string(m.Mission_Time2) + "): the three-star limit is the tighter one");
                    }
                }, true)
        .Field("wrongDirection_timer", &MissionController::wrongDirection_timer)
        .Operation("PreStartMission", &MissionController::PreStartMission)
        .Operation("StartMission", &MissionController::StartMission)
        .Operation("FinishMission", &MissionController::FinishMission)
        .Operation("ExitMission", &MissionController::ExitMission);
}

}  // namespace crumple
