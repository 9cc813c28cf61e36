/*
 * Chooses, creates and places the player's car, then answers for it to the rest of the scene.
 * Awake gathers spawn points and takes either the online or the offline path; both end by storing
 * the car and its controller, registering the controller as the active vehicle and aiming the
 * camera. The static functions prefer the container and turn to the vehicle registry only when
 * there is no Instance. The reset, countdown and camera functions work on whichever car was stored
 * last.
 */
#include "game/vehicle/car_container.h"

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/audio_manager.h"
#include "game/vehicle/camera_config.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "game/vehicle/spawn_points.h"
#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace crumple {
namespace {

// Null for an empty list, so callers choose their own fallback. The upper bound of Range is
// exclusive, which keeps the index inside the list; the pointer goes into the caller's list.
const Placement* RandomPlacement(const std::vector<Placement>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// Until the pre-tutorial is completed the profile's car is ignored, and so is a test drive.
// Without a session the answer is the free-ride car before that point and the profile's own car
// after it.
std::string CarContainer::OfflineCarName() {
    SessionData* session = SessionData::Instance;
    if (!GameData::IsPreTutorialCompleted()) {
        return session && session->IsDerbyMode ? "HUNTER" : "Veyron";
    }
    return session && session->IsTestDrive ? GameData::TestDriveCar() : GameData::PlayerCar();
}

// A container whose car is missing yields null here; the registry is not asked in that case.
VehicleController* CarContainer::PlayerController() {
    return Instance ? Instance->currCarControllerV3() : VehicleRegistry::ActivePlayerVehicle();
}

GameObject* CarContainer::PlayerCar() {
    if (Instance) return Instance->currCar.get();
    VehicleController* driven = VehicleRegistry::ActivePlayerVehicle();
    return driven ? &driven->gameObject() : nullptr;
}

bool CarContainer::CanResetCar() {
    VehicleController* car = PlayerController();
    // In flight: no wheel on the ground and the body touching nothing. A car on its roof has
    // no wheel on the ground either, and it is the car that most needs the reset.
    bool inFlight = car && car->isAirborne() && !car->bodyInContact();
    if (!car || car->resetOnCooldown() || inFlight) return false;
    bool trialRunning = Instance && Instance->trialReset;
    // A mission counts as starting from the moment StartMission is set until trialReset is filled
    // in, so whoever runs a trial must set trialReset before resets are allowed.
    bool trialStarting = SessionData::Instance && SessionData::Instance->StartMission && !trialRunning;
    return !trialStarting;
}

// A trial's own reset always reports success. The last line needs no null check, because
// CanResetCar has already refused a missing controller.
bool CarContainer::ResetCar() {
    if (!CanResetCar()) return false;
    if (Instance && Instance->trialReset) {
        Instance->trialReset();
        return true;
    }
    return PlayerController()->ResetVehicle();
}

void CarContainer::Awake() {
    // The map's spawn points; the container wakes first in the map's order, so they are read
    // before they wake themselves.
    if (SpawnPositions.empty()) {
        // Positions already in the list win; the map is searched only when there are none.
        if (SpawnPoints* points = FindObjectOfType<SpawnPoints>()) {
            for (Transform* point : points->Points()) SpawnPositions.push_back({point->position(), point->rotation()});
        }
    }
    // The online path draws from MultiplayerSpawnPoints and makes no use of the positions gathered
    // above.
    if (SessionData::Online()) {
        SpawnMultiplayerCar(false);
        return;
    }
    SpawnOfflineCar();
}

// Creates the car at the container and as its child, then moves it to a spawn point if there is
// one. If the template yields no car, the stored references stay as they were.
void CarContainer::SpawnOfflineCar() {
    std::string name = OfflineCarName();
    std::string path = "GameReadyCars/" + name;
    if (!Assets::HasTemplate(path)) {
        // A stored name the catalogue does not know (an old or edited profile): drive the
        // default car rather than nothing.
        Log::Warning("CarContainer: no car \"" + name + "\", spawning " + std::string(GameConstants::DefaultCar));
        path = "GameReadyCars/" + std::string(GameConstants::DefaultCar);
    }
    GameObject* car = Assets::Instantiate(path, transform().position(), transform().rotation(), &transform());
    if (!car) return;
    currCar = car;
    _currCarControllerV3 = car->GetComponent<VehicleController>();
    auto* health = car->GetComponent<CarHealth>();
    // The pre-tutorial's car cannot be wrecked.
    if (health && !GameData::IsPreTutorialCompleted()) health->EnableWreck = false;
    if (SessionData::Instance && SessionData::Instance->IsDerbyMode) {
        if (auto* stats = car->GetComponent<CarStats>()) stats->LightsOnAwake = false;
        // The lights were switched on as the car was created; the flag alone would come late.
        if (_currCarControllerV3) _currCarControllerV3->lowBeamHeadlightsOn = false;
    }
    if (_currCarControllerV3) VehicleRegistry::SetActivePlayerVehicle(_currCarControllerV3.get());
    if (cameraController) cameraController->target = car;
    // AddScoreCounter: the play scene gives the car its ScoreCounter as it starts (FreeRideSetup).
    if (!SpawnPositions.empty()) SpawnCarAtSpawnPoint(*car);
    // Comes after the last use of health, since the component is given up for destruction here.
    if (DisableCarHealth && health) Destroy(health);
    if (_followTarget) _followTarget->target = car;
}

void CarContainer::SpawnCarAtSpawnPoint(GameObject& car) {
    const Placement* at = RandomPlacement(SpawnPositions);
    if (!at) return;
    car.transform().SetPositionAndRotation(at->position, at->rotation);
}

// Replaces whatever car is active. The registry is cleared before the old car is destroyed, so
// nobody is handed a dying vehicle; if the new one can't be created, the registry stays empty.
void CarContainer::SpawnMultiplayerCar(bool instantStart) {
    if (VehicleController* active = VehicleRegistry::ActivePlayerVehicle()) {
        VehicleRegistry::SetActivePlayerVehicle(nullptr);
        Destroy(&active->gameObject());
    }
    Placement at{transform().position(), transform().rotation()};
    if (const Placement* spawn = RandomPlacement(MultiplayerSpawnPoints)) {
        at = *spawn;
    } else {
        Log::Error("CarContainer: no online spawn points; the car starts at the container");
    }
    std::string path = "Netplay Vehicles/" + GameData::PlayerCar() + " Netplay";
    // Starts one unit above the chosen place and, unlike the offline car, has no parent.
    GameObject* car = Assets::Instantiate(path, at.position + Vector3::up(), at.rotation);
    if (!car) return;
    currCar = car;
    _currCarControllerV3 = car->GetComponent<VehicleController>();
    if (cameraController) cameraController->target = car;
    if (_currCarControllerV3) VehicleRegistry::SetActivePlayerVehicle(_currCarControllerV3.get());
    if (instantStart) car->AddComponent<RunEngineAtAwake>();
}

void CarContainer::Start() { AudioManager::PlayGameMusic(); }

// Holds the car still for 3.3 seconds in all: a kinematic body ignores forces and gravity. It is
// frozen before the coroutine starts, so the car can't roll during the first wait.
void CarContainer::StartCountDown() {
    if (!currCar) return;
    if (auto* rb = currCar->GetComponent<Rigidbody>()) rb->isKinematic = true;
    StartCoroutine(CountDown());
}

Routine CarContainer::CountDown() {
    co_await Seconds{0.3f};
    if (cameraController) cameraController->SetMode(FollowCamera::Mode::ThirdPerson);
    co_await Seconds{3};
    // Checked again because the car may have been destroyed during the waits.
    if (currCar) {
        if (auto* rb = currCar->GetComponent<Rigidbody>()) rb->isKinematic = false;
    }
}

// A car without a CameraConfig leaves the camera's follow settings alone and only switches the
// mode.
void CarContainer::SetTPSCam() {
    if (!cameraController || !currCar) return;
    if (auto* config = currCar->GetComponent<CameraConfig>()) {
        cameraController->SetSmoothFollow(config->distance, config->height, config->viewHeightRatio,
                                          config->cameraCollisions);
    }
    cameraController->SetMode(FollowCamera::Mode::ThirdPerson);
}

void CarContainer::Describe(ComponentClass<CarContainer>& c) {
    c.Field("cameraController", &CarContainer::cameraController)
        .Field("AddScoreCounter", &CarContainer::AddScoreCounter)
        .Field("DisableCarHealth", &CarContainer::DisableCarHealth);
}

}  // namespace crumple
