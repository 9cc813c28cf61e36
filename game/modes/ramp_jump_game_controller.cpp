/*
 * Runs one jump attempt, with its stage kept in gameIsStarted, launched and finishing_. Start
 * holds the car and shows the records, StartGame hands over control, and Launch notes position and
 * speed and sets the car tumbling. Update then measures the distance until the car is out of
 * control and nearly still. FinishGame freezes that distance and, after a delay, ShowResult stores
 * the records and pays the reward. CompleteMethod pays the same amounts a second time.
 */
#include "game/modes/ramp_jump_game_controller.h"

#include <cmath>

#include "game/modes/play_flow.h"
#include "game/modes/previous_score.h"
#include "game/modes/top_bar.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/interstitial_timer.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/camera_config.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/services.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

// Scene references may be left empty: this helper and SetText then do nothing, and Shown counts an
// empty one as hidden.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

std::string Times(float value) { return "x " + RoundedText(value); }

// Changes the balances only; ShowResult and CompleteMethod each call GameData::Save afterwards.
void Pay(float money, float exp) {
    GameData::setMoney(GameData::Money() + money);
    GameData::setTotalExp(GameData::TotalExp() + exp);
}

}  // namespace

std::string RampJumpGameController::BestJumpDistanceKey(std::string_view scene) {
    return Format(GameConstants::BestJumpDistanceOnMap, scene);
}

std::string RampJumpGameController::BestLaunchSpeedKey(std::string_view scene) {
    return Format(GameConstants::BestLaunchSpeedOnMap, scene);
}

void RampJumpGameController::Awake() {
    // The handler holds a Ref and tests it before use, so it does not rely on this component still
    // being there when the event fires.
    Ref<RampJumpGameController> self(this);
    crashListener_ = DamageEvents::FirstCrash.Add([self] {
        if (self) self->DisableControllerButtons();
    });
}

// Needs the id that Awake got from Add; without this the shared event would keep the handler of a
// past scene.
void RampJumpGameController::OnDestroy() { DamageEvents::FirstCrash.Remove(crashListener_); }

// The camera lookup and PrepareCar come before SetUpCamera, which returns early unless both
// playerCamera and car are set.
void RampJumpGameController::Start() {
    playerCamera = FindObjectOfType<FollowCamera>();
    gameIsStarted = false;
    launched = false;
    launchPosition = {};
    SetActive(FinishPanel, false);
    SetActive(StartGamePanel, true);
    TopBar::HideTopBar();
    PrepareCar();
    ShowRecords();
    bonus = 0;
    SetActive(ControllerButtons, false);
    SetUpCamera();
}

// The car waits on the ramp, engine off and out of the player's hands.
void RampJumpGameController::PrepareCar() {
    car = CarContainer::PlayerController();
    // Without a car the panels still show, but StartGame and Launch return at once and Update
    // measures nothing.
    if (!car) return;
    car->canControl = false;
    StartCoroutine(StiffenCar());
}

// Sprung stiff, so the curve at the foot of the ramp does not bottom it out. A frame on: the
// car applies its own stats (springs and stance among them) as it starts.
Routine RampJumpGameController::StiffenCar() {
    co_await NextFrame{};
    if (!car) co_return;
    for (Axle axle : {Axle::Front, Axle::Rear}) {
        car->SetSuspensionSpringForce(axle, kSpringForce);
        car->SetSuspensionDistance(axle, kSuspensionDistance);
    }
}

// Reads the records once, with 0 as the default; StoreRecords later compares the attempt with
// these same values.
void RampJumpGameController::ShowRecords() {
    const std::string& scene = gameObject().scene().name();
    bestJumpDistance = PrefsStore::GetFloat(BestJumpDistanceKey(scene), 0);
    bestLaunchSpeed = PrefsStore::GetFloat(BestLaunchSpeedKey(scene), 0);
    SetText(bestJumpDistanceText, RoundedText(bestJumpDistance));
    SetText(bestLaunchSpeedText, RoundedText(bestLaunchSpeed));
}

// A wide, high chase view for the flight, the same for every car.
void RampJumpGameController::SetUpCamera() {
    if (!car || !playerCamera) return;
    if (auto* config = car->GetComponent<CameraConfig>()) Destroy(config);
    playerCamera->target = &car->gameObject();
    playerCamera->SetSmoothFollow(9, 5, 0.25f, false);
}

void RampJumpGameController::StartGame() {
    if (gameIsStarted || launched || !car) return;
    GameObject& body = car->gameObject();
    if (!body.GetComponent<RunEngineAtAwake>()) body.AddComponent<RunEngineAtAwake>();
    carHealth = body.GetComponent<CarHealth>();
    if (carHealth) {
        carHealth->EnableWreck = false;  // the car cannot be wrecked here: the crash is the point
        carHealth->RepairCar();
    }
    enableDownForce = false;
    car->canControl = true;
    TopBar::ShowTopBar();
    SetActive(StartGamePanel, false);
    gameIsStarted = true;
    SetActive(ControllerButtons, true);
}

// Position and speed are read before the torque and drag change the motion. The launched flag
// makes later calls return, so the figures of the first launch stand.
void RampJumpGameController::Launch() {
    if (launched || !car) return;
    launched = true;
    GameObject& body = car->gameObject();
    launchPosition = body.transform().position();
    launchSpeed = car->speed();
    // The car's first contact from now on ends the player's control and loosens every part.
    if (auto* parts = body.GetComponent<DisassembleManager>()) parts->SwayOnFirstCrash = true;
    // Free to tumble: the mass at the shape's own centre and no levelling in the air.
    car->airStabilization = 0;
    if (Rigidbody* rb = car->rigidbody()) {
        rb->ResetCenterOfMass();
        rb->AddRelativeTorque({kLaunchTorque, 0, 0}, ForceMode::Impulse);
    }
    SetDrag(kLaunchDrag);
    if (carHealth) carHealth->setCarHp(kLaunchHp);
    ShowPopup(launchSpeed, scoretype::launchspeed);
    StopCoroutine(drag_);
    // Drag is already 0.1 here and RaiseDrag waits before its first step, so it reaches 0.12 after
    // 1 s and 0.2 after 5 s.
    drag_ = StartCoroutine(RaiseDrag());
}

void RampJumpGameController::SetDrag(float value) {
    if (Rigidbody* rb = car ? car->rigidbody() : nullptr) {
        rb->drag = value;
        rb->angularDrag = value;
    }
}

Routine RampJumpGameController::RaiseDrag() {
    // Runs until FinishGame stops it through drag_. The car and its body are looked up again after
    // each wait, as either may be gone by then.
    for (;;) {
        co_await Seconds{kDragInterval};
        if (Rigidbody* rb = car ? car->rigidbody() : nullptr) {
            rb->drag += kDragStep;
            rb->angularDrag += kDragStep;
        }
    }
}

// A missing template or a failed instantiation costs only the popup: both callers have recorded
// the score before they call.
void RampJumpGameController::ShowPopup(float score, scoretype type) {
    if (PrevScorePrefab.empty()) return;
    Transform* parent = PrevScoreContainer ? &PrevScoreContainer->transform() : nullptr;
    GameObject* popup = Assets::Instantiate(PrevScorePrefab, {}, {}, parent);
    if (!popup) return;
    // Named for its kind, so a script or a test can tell the launch's from an obstacle's.
    popup->name = type == scoretype::launchspeed ? "LaunchPopup" : "CrashPopup";
    if (auto* shown = popup->GetComponent<PreviousScore>()) shown->ShowPrevScore(score, type);
}

// The popup shows this hit alone while bonus keeps the sum: hits of 10 and 5 pop up as 10 and 5
// and end as 15. The game state is not checked, so a hit during the finish delay still counts in
// ShowResult.
void RampJumpGameController::AddCrashBonus(float crash_bonus) {
    bonus += crash_bonus;
    ShowPopup(crash_bonus, scoretype::crash);
}

void RampJumpGameController::DisableControllerButtons() { SetActive(ControllerButtons, false); }

void RampJumpGameController::Update() {
    // Comes before the early return because the finish panel needs it after gameIsStarted has been
    // cleared.
    RefreshDoubleRewardButtons();
    if (!gameIsStarted || !car) return;
    float kmh = car->speed();
    SetText(speed, RoundedText(kmh) + " km/h");
    // A zero launchPosition stands for "not launched yet". The distance is the straight line to
    // where the car is now, height included, not the path flown: 40 m forward and 30 m down give
    // 50 m.
    if (launchPosition != Vector3{}) distance = Vector3::Distance(car->gameObject().transform().position(), launchPosition);
    // Low speed alone is not enough: a car standing still under the player's control plays on.
    // Once control is lost, 0.8 km/h finishes the attempt and exactly 1 does not.
    if (!car->canControl && kmh < kRestSpeed) FinishGame();
}

// The ramp's extra down force acts on every physics step, so it pulls the same at any frame
// rate.
void RampJumpGameController::FixedUpdate() {
    // Acts only between StartGame and FinishGame, and only while enableDownForce is set. The force
    // follows the car's own down axis, so it tilts with the car.
    if (!gameIsStarted || !enableDownForce || !car) return;
    if (Rigidbody* rb = car->rigidbody()) rb->AddRelativeForce({0, -kDownForce, 0});
}

void RampJumpGameController::RefreshDoubleRewardButtons() {
    if (!DoubleRewardButton) return;
    bool buttonShown = Shown(DoubleRewardButton);
    // The button belongs on screen exactly while the reward is not doubled, so equal flags mean
    // the display is out of date. Not doubled and hidden turns it on, doubled and shown turns it
    // off; otherwise nothing is touched.
    if (RewardDoubled == buttonShown) {
        SetActive(DoubleRewardButton, !RewardDoubled);
        SetActive(DoubleRewardText, !RewardDoubled);
        SetActive(DoubledRewardText, RewardDoubled);
    }
}

void RampJumpGameController::FinishGame() {
    // Lets one result through per attempt, and with it one payment.
    if (finishing_) return;
    finishing_ = true;
    // Stops Update from measuring, so the distance stays as it was at rest throughout the delay.
    gameIsStarted = false;
    StopCoroutine(drag_);
    SetDrag(kLaunchDrag);
    StartCoroutine(FinishAfterDelay());
}

Routine RampJumpGameController::FinishAfterDelay() {
    co_await Seconds{kFinishDelay};
    ShowResult();
}

void RampJumpGameController::ShowResult() {
    TopBar::HideTopBar();
    SetActive(FinishPanel, true);
    if (SessionData::Instance && SessionData::Instance->IsTestDrive) SetActive(RetryButton, false);
    StoreRecords();
    SetText(LaunchSpeedValueText, RoundedText(launchSpeed) + " " + Services::localization().Get("hud_kmh"));
    SetText(DistanceValueText, RoundedText(distance) + " M");
    SetText(BonusValueText, RoundedText(bonus));
    // Both rewards are the plain sum of the three figures, whatever their units: 80 km/h, 50 m and
    // a bonus of 20 give 150 money and 150 experience. The fields keep the amounts for
    // CompleteMethod.
    spReward = moneyReward = launchSpeed + distance + bonus;
    Pay(moneyReward, spReward);
    SetText(DoubledMoneyText, Times(moneyReward * 2));
    SetText(DoubledSPText, Times(spReward * 2));
    SetText(SPTotalText, Times(spReward));
    SetText(MoneyTotalText, Times(moneyReward));
    GameData::Save(false);
}

// Each record against the value read as the scene started, each on its own.
void RampJumpGameController::StoreRecords() {
    const std::string& scene = gameObject().scene().name();
    // Only a higher value is written, not a tie. With 120 km/h and 60 m stored, a run of 110 km/h
    // and 75 m writes just the distance.
    if (launchSpeed > bestLaunchSpeed) PrefsStore::SetFloat(BestLaunchSpeedKey(scene), launchSpeed);
    if (distance > bestJumpDistance) PrefsStore::SetFloat(BestJumpDistanceKey(scene), distance);
}

void RampJumpGameController::DoubleReward() {
    // One request at a time: a second tap before the first ad pays must not pay twice.
    if (RewardDoubled || adPending_ || !Shown(FinishPanel)) return;
    Ref<RampJumpGameController> self(this);
    adPending_ = AdController::ShowRewarded(DoubleRewardPlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

// Pays the original amounts once more, so 150 becomes 300 in total, and the texts change to that
// total. RewardDoubled makes a repeated callback pay nothing.
void RampJumpGameController::CompleteMethod() {
    adPending_ = false;
    if (RewardDoubled) return;
    SetActive(DoubleRewardButton, false);
    Pay(moneyReward, spReward);
    RewardDoubled = true;
    SetActive(DoubleRewardText, false);
    SetActive(DoubledRewardText, true);
    SetText(SPTotalText, Times(spReward * 2));
    SetText(MoneyTotalText, Times(moneyReward * 2));
    GameData::Save(false);
}

// A doubled reward was an ad watched already: no interstitial on the way out after it.
void RampJumpGameController::Restart() {
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady(RestartPlacement);
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(std::nullopt);
}

// Skips the interstitial by the same rule as Restart, but asks for the garage load first.
void RampJumpGameController::Back2Garage() {
    PlayFlow::LoadGarage();
    if (!RewardDoubled) InterstitialTimer::ShowInterstitialIfReady(Back2GaragePlacement);
}

void RampJumpGameController::Describe(ComponentClass<RampJumpGameController>& c) {
    c.Field("StartGamePanel", &RampJumpGameController::StartGamePanel)
        .Field("bestJumpDistanceText", &RampJumpGameController::bestJumpDistanceText)
        .Field("bestLaunchSpeedText", &RampJumpGameController::bestLaunchSpeedText)
        .Field("speed", &RampJumpGameController::speed)
        .Field("ControllerButtons", &RampJumpGameController::ControllerButtons)
        .Field("PrevScoreContainer", &RampJumpGameController::PrevScoreContainer)
        .Template("PrevScorePrefab", &RampJumpGameController::PrevScorePrefab)
        .Field("FinishPanel", &RampJumpGameController::FinishPanel)
        .Field("LaunchSpeedValueText", &RampJumpGameController::LaunchSpeedValueText)
        .Field("DistanceValueText", &RampJumpGameController::DistanceValueText)
        .Field("BonusValueText", &RampJumpGameController::BonusValueText)
        .Field("SPTotalText", &RampJumpGameController::SPTotalText)
        .Field("MoneyTotalText", &RampJumpGameController::MoneyTotalText)
        .Field("DoubledMoneyText", &RampJumpGameController::DoubledMoneyText)
        .Field("DoubledSPText", &RampJumpGameController::DoubledSPText)
        .Field("RetryButton", &RampJumpGameController::RetryButton)
        .Field("DoubleRewardButton", &RampJumpGameController::DoubleRewardButton)
        .Field("DoubleRewardText", &RampJumpGameController::DoubleRewardText)
        .Field("DoubledRewardText", &RampJumpGameController::DoubledRewardText)
        .Operation("StartGame", &RampJumpGameController::StartGame)
        .Operation("DoubleReward", &RampJumpGameController::DoubleReward)
        .Operation("Restart", &RampJumpGameController::Restart)
        .Operation("Back2Garage", &RampJumpGameController::Back2Garage);
}

}  // namespace crumple
