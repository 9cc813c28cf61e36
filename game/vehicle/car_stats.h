#pragma once
// A car's catalogue data and its current stats. The full values are reached at upgrade
// level 10; each level below takes 4 % of the full value off (level 0 leaves 60 %). The
// current values drive the car controller (speed, torque, nitro, steering) and the car's
// hit points; the stored look (paint, rims, stance) is applied with them.
//
// Cars tagged "AI" at creation (bots, police, traffic) skip the player's upgrades and start
// from their full values.
#include <optional>
#include <string>
#include <string_view>

#include "game/vehicle/car_body.h"
#include "game/vehicle/car_rims.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/vehicle.h"

namespace crumple {

class CarStats : public Component {
public:
    std::string CarModel;
    int LevelRequired = 1;
    float EngineValue = 0, NitroValue = 0, ControlValue = 0, DurabilityValue = 0;
    float OriginalEngineValue = 0, OriginalNitroValue = 0, OriginalControlValue = 0, OriginalDurabilityValue = 0;
    int EngineUpgradeLevel = 0, NitroUpgradeLevel = 0, SteeringUpgradeLevel = 0, DurabilityUpgradeLevel = 0;
    float SuspensionDistance = 0.15f;
    float Camber = 0;
    int DefaultRimsId = 1;
    int CurrentRimsId = 1;
    Ref<CarRims> _carRims;
    float CarCost = 0;
    std::string CarName;
    Ref<VehicleController> carControllerV3;
    bool LightsOnAwake = true;
    bool TestDriveAvailable = false;
    bool OpenWithReview = false;
    // The car's body with its paint material. The detachable-parts manager, which will own
    // the car's copy of the body material, takes this role when cars carry one.
    Ref<CarBody> _carBody;
    bool CanBePainted = true;
    int DefaultPaintId = 0;
    bool isPoliceCar = false;  // set by the police car's own behaviour when it has one

    static constexpr float DefaultSuspensionDistance = 0.15f;

    void GetUpgradeLevels();
    void GetStats();
    void SetStats();
    void InstallCarUpgradeLevel(std::string_view upgradeName, int upgradeLevel);
    int GetCarUpgradeLevel(std::string_view upgradeName) const;
    void SaveWheelsUpgrades();
    void SetRims(int id);

    int CurrentPaintId() const;
    void setCurrentPaintId(int id);
    std::optional<Color> CurrentPaintColor() const;
    bool ApplyColor(Color color);
    bool ShowCurrentColor();

    int GetAdsWatchedToUnlock() const;
    void IncrementAdsWatchedToUnlock();
    int GetAdsCountNeededToUnlock() const { return 2 * LevelRequired; }
    bool IsCarOpened() const;
    void OpenCar();
    bool TestDriveWasTaken() const;

    // value = full - (full * step) * (total - level), in 32-bit floats in that order.
    static float StatAtLevel(float full, int level);

    void Awake() override;
    void Start() override;

private:
    void CreateAsAi();
    void CreateAsOwned();
    void ApplyLook();
    // The values a police car copies from the player's car; this car's own otherwise.
    const CarStats& StatsSource() const;
};

}  // namespace crumple
