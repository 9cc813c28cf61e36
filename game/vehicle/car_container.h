#pragma once
// The play scene's holder of the player's car. On creation it builds the car from its
// template ("GameReadyCars/<name>", or "Netplay Vehicles/<name> Netplay" online), places it
// at a spawn point and hands it to the camera and the vehicle package. Everything else in a
// play scene reaches the player's car through CarContainer::Instance.
#include <functional>
#include <string>
#include <vector>

#include "game/vehicle/follow_target.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

struct Placement {
    Vector3 position{};
    Quaternion rotation{};
};

class CarContainer : public Component {
public:
    static void Describe(ComponentClass<CarContainer>& c);
    static inline CarContainer* Instance = nullptr;

    Ref<GameObject> currCar;
    std::vector<Placement> SpawnPositions;
    std::vector<Placement> MultiplayerSpawnPoints;
    Ref<FollowTarget> _followTarget;
    Ref<VehicleController> _currCarControllerV3;
    bool DisableCarHealth = false;
    Ref<FollowCamera> cameraController;
    bool AddScoreCounter = false;

    VehicleController* currCarControllerV3() const { return _currCarControllerV3.get(); }
    VehicleController* GetCurrCarControllerV3() const { return _currCarControllerV3.get(); }

    // The car the player drives offline, as the profile and the session decide it.
    static std::string OfflineCarName();
    // The container's car and its root object; on a track without a container, the car the
    // player drives.
    static VehicleController* PlayerController();
    static GameObject* PlayerCar();

    // The player's request to put the car back on its wheels; the reset key and the reset
    // button both ask here. Refused while the vehicle package's reset cools down, while the
    // car is in flight and while a trial is about to start. A running trial takes the reset
    // over through trialReset (back to its last checkpoint); otherwise it is the vehicle
    // package's manual reset.
    static bool CanResetCar();
    static bool ResetCar();
    std::function<void()> trialReset;

    void SpawnCarAtSpawnPoint(GameObject& car);
    void SpawnMultiplayerCar(bool instantStart);
    void StartCountDown();
    void SetTPSCam();

    void Awake() override;
    // The map's music starts with the play.
    void Start() override;

private:
    void SpawnOfflineCar();
    Routine CountDown();
};

}  // namespace crumple
