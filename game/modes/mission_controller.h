#pragma once
// One trial: a timed run through the ordered checkpoints of its CheckPointsContainer, from
// the start marker to the finish. The finishing time earns one, two or three stars; the best
// count is stored per map and trial, and the run that first reaches a star level pays that
// level's reward. The controller spawns its trigger volumes from the templates
// "MissionStartTrigger" (at the start), "CheckPointTrigger" and "FinishTrigger" (one at a time,
// at the next checkpoint) and shows its progress through MissionCanvas and WaypointArrow.
#include <vector>

#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class CheckPointsContainer;
class TrafficSystem;

class MissionController : public Component {
public:
    static void Describe(ComponentClass<MissionController>& c);

    static constexpr const char* StartTriggerTemplate = "MissionStartTrigger";
    static constexpr const char* CheckPointTemplate = "CheckPointTrigger";
    static constexpr const char* FinishTemplate = "FinishTrigger";
    static constexpr float PlaceHeight = 3;  // metres above a checkpoint the car is put down

    // Scene-configured.
    int MissionId = 1;  // the trial's number on its map, from 1
    float Mission_Reward1 = 0, Mission_Reward2 = 0, Mission_Reward3 = 0;
    int Mission_Time2 = 0, Mission_Time3 = 0;  // seconds; the three-star limit is the tighter

    bool star3_hidden = false, star2_hidden = false;
    int old_stars_record = 0;
    Ref<CheckPointsContainer> _checkPointsContainer;
    int currCheckpoint = 0;
    float time = 0;
    Ref<VehicleController> car;
    float wrongDirection_timer = 5;
    float wrongDirection_time = 0;
    Ref<GameObject> arrowTarget;

    bool MissionInProgress() const { return missionInProgress_; }
    bool MissionFinished() const { return missionFinished_; }

    // Stars of a finishing time: a limit met exactly still earns its stars.
    static int StarsForTime(float time, int time2, int time3);
    // What a run pays: the reward of the highest star level that this run reached first.
    static float RewardFor(int storedStars, int oldStars, float reward1, float reward2, float reward3);

    void PreStartMission();
    void StartMission();
    void PlayerEnteredCheckPoint();
    void ResetCarToLastCheckPoint();
    float GetMissionReward() const;
    void FinishMission();
    void ExitMission();
    void EnableMission();

    int StoredStars() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Routine CountDown();
    Routine SettleAfterReset();
    void SpawnNextCheckPoint();
    void UpdateProgressText() const;
    void RespawnStartTrigger();
    void DestroySpawnedTriggers();
    void PlaceCarAt(int checkpoint);
    void SetTrialReset(bool on);
    void SetTraffic(bool on);
    void Finish();

    bool missionInProgress_ = false;
    bool missionFinished_ = false;
    RoutineHandle resetRoutine_;
    std::vector<Ref<TrafficSystem>> pausedTraffic_;
};

}  // namespace crumple
