/*
 * Measures the player's driving each physics step and passes it on to the stored records and the
 * quest manager. FixedUpdate finds the current car, waits until it has stood on its wheels, then
 * hands one position to both the distance and the jump tracking. Metres gather in
 * unreportedDistance until ReportDistance sends them, which also happens on a scene load and on
 * disable.
 */
#include "game/quests/quests_realtime.h"

#include <algorithm>

#include "game/progression/game_data.h"
#include "game/quests/quest_manager.h"
#include "platform/vehicle/vehicle_registry.h"

namespace crumple {

void QuestsRealtime::Awake() {
    // The scene listener can be called after this component is gone, hence the Ref and its check.
    Ref<QuestsRealtime> self(this);
    SceneManager::AddSceneLoadedListener([self](Scene& scene) {
        if (!self) return;
        self->ReportDistance();
        self->currentScene = scene.name();
        self->TakePlayerCar();
    });
    currentScene = SceneManager::GetActiveScene().name();
    TakePlayerCar();
}

// A new car (a new map, a respawn) starts the measuring afresh.
void QuestsRealtime::TakePlayerCar() {
    playerCarController = VehicleRegistry::ActivePlayerVehicle();
    startPos = {};
    isAirtime = false;
    onWheels_ = false;
    resetCooling_ = false;
}

// Call it once per step: it compares the reset cooldown with the last step's, and only the step
// where the cooldown begins clears onWheels_. A later jump leaves it true, so real flights still
// count.
bool QuestsRealtime::StandsOnItsWheels() {
    VehicleController& car = *playerCarController;
    bool placed = car.resetOnCooldown() && !resetCooling_;
    resetCooling_ = car.resetOnCooldown();
    if (placed) {
        onWheels_ = false;
    } else if (!car.isAirborne()) {
        onWheels_ = true;
    }
    return onWheels_;
}

void QuestsRealtime::FixedUpdate() {
    if (currentScene == "Garage") return;
    // Catches a car swapped within a scene, when no scene load calls TakePlayerCar.
    if (playerCarController.get() != VehicleRegistry::ActivePlayerVehicle()) TakePlayerCar();
    if (!playerCarController) return;
    Vector3 position = playerCarController->transform().position();
    if (!StandsOnItsWheels()) {
        startPos = position;
        isAirtime = false;
        return;
    }
    TrackDistance(position);
    TrackJump(position);
}

void QuestsRealtime::TrackDistance(Vector3 position) {
    // A start at the origin means none is set yet, so the first step measures 0 metres.
    if (startPos.sqrMagnitude() < 1e-10f) startPos = position;
    float distance = Vector3::Distance(startPos, position);
    // Moved on before the length check, so a teleport costs one step and the next is measured from
    // the new place.
    startPos = position;
    if (distance > kMostMetresPerStep) return;
    unreportedDistance += distance;
    // untilReport_ starts at 0, so the first report goes after one metre. With 30 m left to a goal
    // the next waits for 30, with 0.4 m left for the full metre.
    if (unreportedDistance < kReportMetres || unreportedDistance < untilReport_) return;
    ReportDistance();
}

void QuestsRealtime::OnDisable() { ReportDistance(); }

void QuestsRealtime::ReportDistance() {
    if (unreportedDistance <= 0) return;
    GameData::setDrivenRecord(GameData::DrivenRecord() + unreportedDistance);
    QuestManager* manager = QuestManager::Instance;
    if (manager) manager->SendDriveDistance(unreportedDistance);
    unreportedDistance = 0;
    untilReport_ = manager ? std::min(kStoreMetres, manager->DriveMetresToGoal()) : kStoreMetres;
}

void QuestsRealtime::TrackJump(Vector3 position) {
    VehicleController& car = *playerCarController;
    bool airborne = car.isAirborne();
    if (!isAirtime && airborne) {
        jumpCollected = false;
        startHeight = position.y;
        startPosFly = position;
        isAirtime = true;
        airTime = 0;
        savedSpeed = car.speed();
        return;
    }
    if (!isAirtime) return;
    QuestManager* manager = QuestManager::Instance;
    if (airborne) {
        // Keeps the peak, not the take-off height: up from 3 m to 5 m and down to 1 m reports a
        // fall of 4 m.
        startHeight = std::max(startHeight, position.y);
        if (airTime > kJumpSeconds && !jumpCollected) {
            jumpCollected = true;
            if (manager) manager->SendJumpWithSpeed(savedSpeed);
            if (savedSpeed > GameData::BestJumpSpeed()) GameData::setBestJumpSpeed(savedSpeed);
        }
        airTime += Time::fixedDeltaTime();
        return;
    }
    isAirtime = false;
    // The straight line from take-off to landing, sent for short hops too; only the jump speed
    // needs the minimum air time.
    float flown = Vector3::Distance(startPosFly, position);
    if (manager) {
        manager->SendFallFromHeight(startHeight - position.y);
        manager->SendFlyDistance(flown);
    }
    if (flown > GameData::BestFlyDistance()) GameData::setBestFlyDistance(flown);
}

}  // namespace crumple
