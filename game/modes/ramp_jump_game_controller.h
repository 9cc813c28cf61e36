#pragma once
// The ramp-jump arena: the car waits on the start panel at the top of the ramp, drives down,
// is launched at the lip (LaunchTrigger), flies into the obstacles (C_Obstable) and wrecks
// itself. The attempt scores its launch speed, the distance from the lip to where the car
// comes to rest and the obstacles' bonus; the sum is paid as money and experience, a rewarded
// ad pays it once more, and the arena keeps its best launch speed and distance.
#include <string>
#include <string_view>

#include "game/modes/score_type.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarHealth;
class FollowCamera;
class VehicleController;

class RampJumpGameController : public Component {
public:
    static void Describe(ComponentClass<RampJumpGameController>& c);
    static inline RampJumpGameController* Instance = nullptr;
    static constexpr const char* DoubleRewardPlacement = "[RampJumpGameController].DoubleReward()";
    static constexpr const char* RestartPlacement = "[RampJumpGameController].Restart()";
    static constexpr const char* Back2GaragePlacement = "[RampJumpGameController].Back2Garage()";

    // The car on the ramp: stiff springs, so the lip does not compress it into a bounce.
    static constexpr float kSpringForce = 100000, kSuspensionDistance = 0.3f;
    // In flight: drag from the launch on, rising each second so a tumbling wreck settles.
    static constexpr float kLaunchDrag = 0.1f, kDragStep = 0.02f, kDragInterval = 1;
    static constexpr float kLaunchTorque = 200;  // N·m·s about the car's right axis: nose down
    static constexpr float kLaunchHp = 10;
    static constexpr float kDownForce = 15000;   // N along the car's down axis on the ramp
    static constexpr float kRestSpeed = 1;       // km/h: below it a crashed car has come to rest
    static constexpr float kFinishDelay = 3;     // s of game time before the result shows

    float bonus = 0;
    Ref<VehicleController> car;
    Ref<FollowCamera> playerCamera;
    Vector3 launchPosition{};
    float launchSpeed = 0;  // km/h
    float distance = 0;     // m
    bool launched = false;
    float bestLaunchSpeed = 0, bestJumpDistance = 0;  // as stored when the scene started
    bool gameIsStarted = false;
    bool enableDownForce = false;
    float spReward = 0, moneyReward = 0;
    bool RewardDoubled = false;
    Ref<CarHealth> carHealth;

    // Scene-configured.
    Ref<GameObject> StartGamePanel;
    Ref<Text> bestJumpDistanceText, bestLaunchSpeedText;
    Ref<Text> speed;
    Ref<GameObject> ControllerButtons;
    Ref<GameObject> PrevScoreContainer;
    std::string PrevScorePrefab;  // template whose root carries a PreviousScore
    Ref<GameObject> FinishPanel;
    Ref<Text> LaunchSpeedValueText, DistanceValueText, BonusValueText, SPTotalText, MoneyTotalText,
        DoubledMoneyText, DoubledSPText;
    Ref<GameObject> RetryButton, DoubleRewardButton, DoubleRewardText, DoubledRewardText;

    // The records of an arena, in the store under the scene's name.
    static std::string BestJumpDistanceKey(std::string_view scene);
    static std::string BestLaunchSpeedKey(std::string_view scene);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void StartGame();                  // the start panel's button
    void Launch();                     // LaunchTrigger; once per attempt
    void AddCrashBonus(float crash_bonus);  // C_Obstable, once per obstacle
    void DisableControllerButtons();   // the car's first crash after the launch
    void FinishGame();                 // the crashed car has come to rest
    bool finishing() const { return finishing_; }

    // The finish panel's buttons.
    void DoubleReward();
    void CompleteMethod();  // the rewarded ad was watched to the end
    void Restart();
    void Back2Garage();

private:
    void PrepareCar();
    void SetUpCamera();
    void ShowRecords();
    void ShowPopup(float score, scoretype type);
    void RefreshDoubleRewardButtons();
    void ShowResult();
    void StoreRecords();
    void SetDrag(float value);
    Routine StiffenCar();
    Routine RaiseDrag();
    Routine FinishAfterDelay();

    RoutineHandle drag_;
    bool finishing_ = false;
    bool adPending_ = false;
    int crashListener_ = 0;
};

}  // namespace crumple
