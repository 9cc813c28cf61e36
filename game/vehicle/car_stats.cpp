/*
 * Works out a car's performance from its full values and upgrade levels and applies it, with the
 * stored look, to the controller, the hit points and the body. For an owned car the order is
 * GetUpgradeLevels, GetStats, SetStats, each using what the one before left in the fields. Cars
 * tagged "AI" take their full values in Awake and draw rims and paint at random. Levels, paint,
 * rims and stance are kept in PrefsStore under keys built from CarName, so two cars with the same
 * name share them.
 */
#include "game/vehicle/car_stats.h"

#include <algorithm>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/paint_data.h"
#include "game/vehicle/tuning_events.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace crumple {
namespace {

using K = GameConstants;

// Saved settings are found by these exact strings; changing one makes the game fall back to the
// defaults.
std::string PaintKey(const std::string& car) { return "car_" + car + "_paintId"; }
std::string SuspensionKey(const std::string& car) { return car + "_SuspensionsDistance"; }
std::string CamberKey(const std::string& car) { return car + "_Camber"; }
std::string RimsKey(const std::string& car) { return car + "_Rims"; }

}  // namespace

float CarStats::StatAtLevel(float full, int level) {
    const float step = K::UpgradeStepValue;
    const int total = K::UpgradeTotalSteps;
    // With a step of 0.04 and 10 steps, a full value of 200 gives 200 - 8 * 5 = 160 at level 5 and
    // 120 at level 0.
    return full - (full * step) * static_cast<float>(total - level);
}

void CarStats::Awake() {
    // The tag is read here and again in ApplyLook, so it must be set before the component awakes.
    if (gameObject().CompareTag("AI")) {
        CreateAsAi();
    } else {
        CreateAsOwned();
    }
    if (LightsOnAwake && carControllerV3) carControllerV3->lowBeamHeadlightsOn = true;
}

void CarStats::CreateAsAi() {
    EngineValue = OriginalEngineValue;
    NitroValue = OriginalNitroValue;
    ControlValue = OriginalControlValue;
    DurabilityValue = OriginalDurabilityValue;
    carControllerV3 = GetComponent<VehicleController>();
    if (VehicleController* c = carControllerV3.get()) {
        c->maximumSpeed = OriginalEngineValue;
        c->engineTorque = OriginalEngineValue * 10;
        c->nitroAmount = OriginalNitroValue;
        c->nitroCapacity = OriginalNitroValue;
        c->steerAngle = 30;
        c->highSpeedSteerAngle = 30;
    }
    // Until the stats are applied a bot has half its durability as hit points.
    if (auto* health = GetComponent<CarHealth>()) health->originalCarHP = DurabilityValue * 0.5f;
    _carRims = gameObject().GetComponentInChildren<CarRims>(true);
}

void CarStats::CreateAsOwned() {
    carControllerV3 = GetComponent<VehicleController>();
    _carRims = gameObject().GetComponentInChildren<CarRims>(true);
    if (CanBePainted) _carBody = GetComponent<CarBody>();
    GetUpgradeLevels();
    GetStats();
}

// The detachable-parts manager applies the stats on its first activation; a car without one
// applies them itself when it starts.
void CarStats::Start() {
    if (!GetComponent<DisassembleManager>()) SetStats();
}

void CarStats::GetUpgradeLevels() {
    EngineUpgradeLevel = GetCarUpgradeLevel(K::EngineUpgradeName);
    NitroUpgradeLevel = GetCarUpgradeLevel(K::NitroUpgradeName);
    SteeringUpgradeLevel = GetCarUpgradeLevel(K::SteeringUpgradeName);
    DurabilityUpgradeLevel = GetCarUpgradeLevel(K::DurabilityUpgradeName);
}

void CarStats::GetStats() {
    EngineValue = StatAtLevel(OriginalEngineValue, EngineUpgradeLevel);
    NitroValue = StatAtLevel(OriginalNitroValue, NitroUpgradeLevel);
    ControlValue = StatAtLevel(OriginalControlValue, SteeringUpgradeLevel);
    DurabilityValue = StatAtLevel(OriginalDurabilityValue, DurabilityUpgradeLevel);
    // Stance and rims are reloaded too, so values changed in the fields but not yet saved are lost
    // here.
    SuspensionDistance = PrefsStore::GetFloat(SuspensionKey(CarName), DefaultSuspensionDistance);
    Camber = PrefsStore::GetFloat(CamberKey(CarName), 0);
    CurrentRimsId = PrefsStore::GetInt(RimsKey(CarName), DefaultRimsId);
}

// Falls back to the car's own values when there is no player car or it has no CarStats.
const CarStats& CarStats::StatsSource() const {
    if (!isPoliceCar || !CarContainer::Instance || !CarContainer::Instance->currCar) return *this;
    const CarStats* player = CarContainer::Instance->currCar->GetComponent<CarStats>();
    return player ? *player : *this;
}

void CarStats::SetStats() {
    const CarStats& source = StatsSource();
    // Only engine, nitro, control and durability come from the source; suspension and camber below
    // are this car's own.
    const float E = source.EngineValue, N = source.NitroValue, C = source.ControlValue;
    if (VehicleController* c = carControllerV3.get()) {
        // The controller gets more than the plain stat: an engine value of 200 becomes a maximum
        // speed of 240 and a torque of 2400.
        c->maximumSpeed = E * 1.2f;
        c->engineTorque = E * 10 * 1.2f;
        c->nitroAmount = N * 1.5f;
        c->nitroCapacity = N * 1.5f;
        // A control value of 30 steers 30 degrees, and 15 at high speed. A value of 15 is raised
        // to 20, and its high-speed half of 7.5 to 10.
        c->steerAngle = std::max(C, 20.0f);
        c->highSpeedSteerAngle = std::clamp(C * 0.5f, 10.0f, 40.0f);
        c->SetSuspensionDistance(Axle::Front, SuspensionDistance);
        c->SetSuspensionDistance(Axle::Rear, SuspensionDistance);
        c->SetCamber(Axle::Front, Camber);
        c->SetCamber(Axle::Rear, Camber);
    }
    if (auto* health = GetComponent<CarHealth>()) {
        health->originalCarHP = source.DurabilityValue;
        // Applying the stats also refills the hit points, so calling this on a damaged car
        // restores them in full.
        health->setCarHp(source.DurabilityValue);
        health->UpdateUI();
    }
    ApplyLook();
}

void CarStats::ApplyLook() {
    int paint = 0;
    if (gameObject().CompareTag("AI")) {
        // The upper bound is exclusive, hence the + 1: rim ids run from 1 to the total, while
        // paint ids below run from 0 to one less than theirs.
        SetRims(Random::Range(1, K::TotalRimsCount + 1));
        if (isPoliceCar) return;  // police keep their livery
        paint = Random::Range(0, K::TotalPaintColorsCount);
    } else {
        SetRims(CurrentRimsId);
        paint = CurrentPaintId();
    }
    // A paint id without a colour leaves the body as it is.
    if (std::optional<Color> colour = PaintData::GetPaintColorById(paint)) ApplyColor(*colour);
}

void CarStats::InstallCarUpgradeLevel(std::string_view upgradeName, int upgradeLevel) {
    // The level is stored first because GetUpgradeLevels reads it back from the store; the stats
    // are then recomputed and applied at once.
    PrefsStore::SetInt(Format(K::UpgradeInstalled, CarName, upgradeName), upgradeLevel);
    GetUpgradeLevels();
    GetStats();
    SetStats();
}

int CarStats::GetCarUpgradeLevel(std::string_view upgradeName) const {
    return PrefsStore::GetInt(Format(K::UpgradeInstalled, CarName, upgradeName), 0);
}

void CarStats::SaveWheelsUpgrades() {
    // The comparison must come before the writes below, after which the stored id would always
    // match. A change of stance alone sends no event.
    if (CurrentRimsId != PrefsStore::GetInt(RimsKey(CarName), DefaultRimsId)) TuningEvents::SendChangeDisks.Invoke();
    PrefsStore::SetFloat(SuspensionKey(CarName), SuspensionDistance);
    PrefsStore::SetFloat(CamberKey(CarName), Camber);
    PrefsStore::SetInt(RimsKey(CarName), CurrentRimsId);
}

void CarStats::SetRims(int id) {
    if (_carRims) _carRims->SetRims(id);
}

int CarStats::CurrentPaintId() const { return PrefsStore::GetInt(PaintKey(CarName), DefaultPaintId); }

// The id is stored even if no colour belongs to it or the car has no body to paint.
void CarStats::setCurrentPaintId(int id) {
    PrefsStore::SetInt(PaintKey(CarName), id);
    if (std::optional<Color> colour = PaintData::GetPaintColorById(id)) ApplyColor(*colour);
}

std::optional<Color> CarStats::CurrentPaintColor() const { return PaintData::GetPaintColorById(CurrentPaintId()); }

// Returns false, changing nothing, when the car has no body or the body has no material.
bool CarStats::ApplyColor(Color color) {
    if (!_carBody || !_carBody->bodyMaterial) return false;
    _carBody->bodyMaterial->color = color;
    return true;
}

bool CarStats::ShowCurrentColor() {
    std::optional<Color> colour = CurrentPaintColor();
    return colour && ApplyColor(*colour);
}

int CarStats::GetAdsWatchedToUnlock() const {
    return PrefsStore::GetInt(Format(K::AdsWatchedToUnlock, CarName), 0);
}

void CarStats::IncrementAdsWatchedToUnlock() {
    PrefsStore::SetInt(Format(K::AdsWatchedToUnlock, CarName), GetAdsWatchedToUnlock() + 1);
}

bool CarStats::IsCarOpened() const { return GameData::IsCarOpened(CarName); }
void CarStats::OpenCar() { GameData::UnlockCar(CarName); }

bool CarStats::TestDriveWasTaken() const {
    // A car that offers no test drive counts as having had it, so one check covers both cases.
    return !TestDriveAvailable || PrefsStore::GetInt(Format(K::IsCarTestDriveWasTaken, CarName), 0) != 0;
}

}  // namespace crumple
