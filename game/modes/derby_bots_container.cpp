/*
 * Runs an offline derby from spawning the bots to showing the win panel. Awake collects the
 * candidate cars, and StartBots resets the fight and fills bots_ from a trial record or a random
 * draw. Update then advances the clock, recounts the wrecks and, once they reach BotsCount, calls
 * Win and ReportWin. BotsCount has to match the bots really spawned, or the fight could not be
 * won. Win ends the fight at once, while ShowWin brings up the panel after a stretch of slow
 * motion.
 */
#include "game/modes/derby_bots_container.h"

#include <algorithm>

#include "game/content/car_catalog.h"
#include "game/modes/derby_events.h"
#include "game/modes/game_over_panel.h"
#include "game/modes/mission_canvas.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

constexpr std::string_view kCarFolder = "GameReadyCars";

// Drops the folder and the slash after it, 14 characters in all, so "GameReadyCars/Van" gives
// "Van". The path must begin with the folder.
std::string CarNameOf(const std::string& path) { return path.substr(kCarFolder.size() + 1); }

// A free fight's bot: never the player's own model, never a car far above the player's level.
bool FitsAsFreeBot(const std::string& name) {
    if (name == CarContainer::OfflineCarName()) return false;
    const CarEntry* car = CarCatalog::Find(name);
    // At player level 5 a car that requires level 15 still fits and one that requires 16 does not.
    // A name the catalogue lacks never fits.
    return car && GameData::Level() + DerbyBotsContainer::kLevelHeadroom >= car->levelRequired;
}

}  // namespace

void DerbyBotsContainer::Awake() {
    if (SessionData::Online()) {
        if (Instance == this) Instance = nullptr;
        removed_ = true;
        Destroy(&gameObject());
        return;
    }
    BotsCount = 2;
    for (const std::string& path : Assets::TemplatesUnder(kCarFolder)) {
        // Only the catalogue's cars; other templates may share the folder's name.
        if (CarCatalog::Find(CarNameOf(path))) candidates_.push_back(CarNameOf(path));
    }
}

// Until the pre-tutorial is completed its own fight wins over any chosen index. Null means there
// is no game data or the index is out of range; StartBots then falls back to a free fight. The
// pointer refers into GameData, which keeps ownership.
const DerbyTrialData* DerbyBotsContainer::CurrentTrial() {
    if (!GameData::Instance) return nullptr;
    if (!GameData::IsPreTutorialCompleted()) return &GameData::Instance->preTutorialderbyTrialData;
    const auto& trials = GameData::Instance->derbyTrialDatas;
    int index = SessionData::DerbyTrial2StartIndex;
    return index >= 0 && index < static_cast<int>(trials.size()) ? &trials[static_cast<std::size_t>(index)] : nullptr;
}

void DerbyBotsContainer::StartBots() {
    // Awake may already have asked for this object's destruction in an online session; a call that
    // still arrives must not spawn bots.
    if (removed_) return;
    allBotsCrashed = false;
    GameInProgress = true;
    time = 0;
    botsCrashed = 0;
    bool trialFight = SessionData::Instance && SessionData::Instance->IsStartDerbyTrial;
    const DerbyTrialData* trial = trialFight ? CurrentTrial() : nullptr;
    if (trialFight && !trial) Log::Error("DerbyBotsContainer: no derby trial " + std::to_string(SessionData::DerbyTrial2StartIndex) + "; a free fight instead");
    if (trial) {
        SpawnTrialBots(trial->CopyIdAndBots());
    } else {
        SpawnFreeBots();
    }
}

void DerbyBotsContainer::SpawnTrialBots(const DerbyTrialData& trial) {
    const auto& names = trial.DerbyTrialBotNames;
    if (names.size() > SpawnPoints.size()) {
        Log::Error(Format("DerbyBotsContainer: derby trial {0} has {1} bots but the arena {2} spawn points; the rest stay out",
                          trial.DerbyTialId, names.size(), SpawnPoints.size()));
    }
    for (const std::string& name : names) {
        // The limit is on bots spawned, not names read: a name that fails to spawn uses up no
        // spawn point, and the next name takes it.
        if (bots_.size() >= SpawnPoints.size()) break;
        SpawnBot(name, true);
    }
    // Set to what really spawned, so the win check and the counter ignore names that failed or
    // found no room. If none spawned it is 0, and Update then declares no win.
    BotsCount = static_cast<int>(bots_.size());
}

void DerbyBotsContainer::SpawnFreeBots() {
    std::vector<std::string> pool = candidates_;
    // A negative count cast straight to an unsigned size would become huge, so it is raised to 0
    // first.
    auto wanted = static_cast<std::size_t>(std::max(BotsCount, 0));
    // The loop works on a copy of the candidates and ends when enough bots stand, the spawn points
    // run out or the pool is empty. Every pass removes one car, so it ends even if no car fits.
    while (bots_.size() < wanted && bots_.size() < SpawnPoints.size() && !pool.empty()) {
        // The drawn car leaves the pool either way, so no model is drawn twice.
        auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        std::string name = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        if (FitsAsFreeBot(name)) SpawnBot(name, false);
    }
    if (bots_.size() < wanted) {
        Log::Error(Format("DerbyBotsContainer: {0} of {1} bots found a car and a spawn point", bots_.size(), wanted));
        // If 3 were wanted and 2 spawned, the target drops to 2; left at 3, two wrecks would never
        // count as a win.
        BotsCount = static_cast<int>(bots_.size());
    }
}

// The number of bots so far picks the spawn point, so callers must check that it is below
// SpawnPoints.size(). Only a complete car is added to bots_; on failure the count stays put and
// the same point serves the next try.
bool DerbyBotsContainer::SpawnBot(const std::string& carName, bool obstacleRays) {
    // An unset spawn point falls back to the container's own place.
    Transform* at = SpawnPoints[bots_.size()] ? &SpawnPoints[bots_.size()]->transform() : &transform();
    GameObject* car = Assets::Instantiate(std::string(kCarFolder) + "/" + carName, at->position(), at->rotation(), &transform());
    auto* health = car ? car->GetComponent<CarHealth>() : nullptr;
    // Without a CarHealth the wreck count could not follow the car, so the object is removed
    // again.
    if (!health) {
        Log::Error("DerbyBotsContainer: \"" + carName + "\" is no car");
        if (car) Destroy(car);
        return false;
    }
    car->name = "Bot" + std::to_string(bots_.size() + 1);
    car->tag = "AI";
    auto* driver = car->AddComponent<AiDriver>();
    driver->ChaseTarget();
    driver->targetTag = "Player";
    driver->detectorRadius = kDetectorRadius;
    // Only trial bots get this ray length; free bots keep the driver's own values.
    if (obstacleRays) driver->wideRayLength = driver->tightRayLength = kTrialRayLength;
    if (auto* controller = car->GetComponent<VehicleController>()) controller->StartEngine();
    health->AttachHitPointBar();
    bots_.push_back(health);
    return true;
}

void DerbyBotsContainer::Update() {
    if (!GameInProgress || allBotsCrashed) return;
    time += Time::deltaTime();
    MissionCanvas::UpdateTimerText(time);
    CountWrecks();
    if (BotsCountText) {
        std::string pattern = Services::localization().Get("enemies_alive");
        BotsCountText->text = Format(pattern, BotsCount - botsCrashed, BotsCount);
    }
    // The test for a positive count matters: with no bots, 0 wrecks would already equal the
    // target. Win sets allBotsCrashed, so the next Update returns early and the win is reported
    // once per fight.
    if (BotsCount > 0 && botsCrashed >= BotsCount) {
        Win();
        ReportWin();
    }
}

void DerbyBotsContainer::CountWrecks() {
    // A bot's object may be gone (fallen through the world and cleared): it counts as wrecked.
    botsCrashed = static_cast<int>(std::count_if(bots_.begin(), bots_.end(), [](const Ref<CarHealth>& bot) {
        return !bot || bot->IsCarWrecked();
    }));
}

void DerbyBotsContainer::Win() {
    if (allBotsCrashed) return;
    MissionCanvas::HideThings2Hide();
    allBotsCrashed = true;
    GameInProgress = false;
    // At a time scale of 0.2 the 5 real seconds before the panel cover about 1 second of game
    // time.
    Time::setTimeScale(kWinTimeScale);
    StartCoroutine(ShowWin());
}

void DerbyBotsContainer::ReportWin() {
    DerbyEvents::SendDerbyWin.Invoke();
    DerbyEvents::SendDerbyWinNoBarrels.Invoke(false, true);
    GameObject* car = CarContainer::PlayerCar();
    CarHealth* health = car ? car->GetComponent<CarHealth>() : nullptr;
    // Hit points go out as a percentage: 50 left of 200 gives 25. The test for a positive full
    // value also prevents a division by zero.
    if (health && health->originalCarHP > 0) DerbyEvents::SendDerbyWinWithHP.Invoke(health->CarHp() * 100 / health->originalCarHP);
}

Routine DerbyBotsContainer::ShowWin() {
    // The wait uses real time, so the slow motion does not stretch it. Game time is stopped only
    // afterwards, just before the panel appears.
    co_await RealSeconds(kWinDelay);
    if (auto* camera = FindObjectOfType<FollowCamera>()) camera->StopLookAt();
    Time::setTimeScale(0);
    if (GameOverPanel::Instance) GameOverPanel::Instance->Show(true);
}

void DerbyBotsContainer::DeactivateBots() {
    // Update stops with this flag, so the clock and wreck count freeze and no win can follow.
    GameInProgress = false;
    for (const Ref<CarHealth>& bot : bots_) {
        if (!bot || bot->IsCarWrecked()) continue;
        if (auto* controller = bot->GetComponent<VehicleController>()) controller->KillEngine();
    }
}

void DerbyBotsContainer::Describe(ComponentClass<DerbyBotsContainer>& c) {
    c.Field("SpawnPoints", &DerbyBotsContainer::SpawnPoints)
        .Field("BotsCountText", &DerbyBotsContainer::BotsCountText)
        .Field("BotsCount", &DerbyBotsContainer::BotsCount)
        .Operation("StartBots", &DerbyBotsContainer::StartBots)
        .Operation("DeactivateBots", &DerbyBotsContainer::DeactivateBots);
}

}  // namespace crumple
