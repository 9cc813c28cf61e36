#pragma once
// The upgrade panel of the displayed (owned) car: four categories (engine, nitro, control,
// durability) of ten levels each, bought with money at a price that grows with the car's
// price and the level, or, when the player is a little short (a price up to 2000), for one
// rewarded ad. It stages the car for the open category (the tuning camera's close-ups) and
// leads to the wheels and paint windows. The garage opens it (OpenUpgradesPanel) and closes
// it with its back button.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarStats;
class TuningCamConfig;

class UpgradePanel : public Component {
public:
    static void Describe(ComponentClass<UpgradePanel>& c);
    static inline UpgradePanel* Instance = nullptr;

    enum class UpgradeType : int { engine = 0, nitro = 1, control = 2, durability = 3 };

    static constexpr const char* BuyUpgradePlacement = "[UpgradePanel].BuyUpgrade()";
    // Short of money by a price up to this, the level can be had for a rewarded ad.
    static constexpr int RewardedUpgradeMaxCost = 2000;
    static constexpr const char* UpgradeSound = "AIR_WRENCH2";
    static constexpr float UpgradeSoundVolume = 0.02f;

    Ref<GameObject> UpgradesScrollbar, WheelUpgradesScrollbar, PaintUpgradesScrollbar;
    std::string ChosenUpgradeBack = "upgrade_back_chosen", NormalUpgradeBack = "upgrade_back";
    // The category buttons, in the order durability, engine, control, nitro.
    Ref<Image> DurabilityBackImage;
    Ref<Text> DurabilityUpgradeLevelText;
    Ref<GameObject> DurabilityUpgradeAvailableArrow, DurabilityUpgradeLevelBack, DurabilityUpgradeCheckmark;
    Ref<Image> EngineBackImage;
    Ref<Text> EngineUpgradeLevelText;
    Ref<GameObject> EngineUpgradeAvailableArrow, EngineUpgradeLevelBack, EngineUpgradeCheckmark;
    Ref<Image> ControlBackImage;
    Ref<Text> ControlUpgradeLevelText;
    Ref<GameObject> ControlUpgradeAvailableArrow, ControlUpgradeLevelBack, ControlUpgradeCheckmark;
    Ref<Image> NitroBackImage;
    Ref<Text> NitroUpgradeLevelText;
    Ref<GameObject> NitroUpgradeAvailableArrow, NitroUpgradeLevelBack, NitroUpgradeCheckmark;
    // The window of one category.
    Ref<GameObject> UpgradeWindow;
    Ref<Image> UpgradeSmallIcon;
    Ref<Text> UpgradeNameText, UpgradeCostText;
    Ref<Image> UpgradeBigIcon;
    Ref<Text> UpgradeLevelText;
    std::vector<Ref<Image>> UpgradeLevelBars;  // one a level
    Ref<Text> UpgradeButtonLevelText;
    Ref<GameObject> UpgradeWindowButton, UpgradeButtonIcon, UpgradeButtonVideoIcon;
    Ref<Image> BigArrow;
    std::string EmptyBar = "bar_empty", FullBar = "bar_full", PingingBar = "bar_ping";
    std::string EngineUpgradeSmallIcon = "upgrade_engine", DurabilityUpgradeSmallIcon = "upgrade_durability",
                ControlUpgradeSmallIcon = "upgrade_control", NitroUpgradeSmallIcon = "upgrade_nitro";
    std::string EngineUpgradeBigIcon = "upgrade_engine", DurabilityUpgradeBigIcon = "upgrade_durability",
                ControlUpgradeBigIcon = "upgrade_control", NitroUpgradeBigIcon = "upgrade_nitro";
    Ref<Button> ShowPaintButton;
    Ref<GameObject> PaintNotAvailable;

    UpgradeType _upgradeType = UpgradeType::engine;

    void ResetPanels();
    void ShowUpgradesList();
    void UpdateScrollBar();
    void ShowEngineUpgradeWindow() { ShowUpgradeWindow(UpgradeType::engine); }
    void ShowNitroUpgradeWindow() { ShowUpgradeWindow(UpgradeType::nitro); }
    void ShowControlUpgradeWindow() { ShowUpgradeWindow(UpgradeType::control); }
    void ShowDurabilityUpgradeWindow() { ShowUpgradeWindow(UpgradeType::durability); }
    void ShowUpgradeWindow(UpgradeType upgradeType);
    void BuyUpgrade();
    // The price of a level of the displayed car (0 in the tutorial's first step).
    int GetUpgradeCost(int upgradeLevel) const;
    // The price of a level of a car of this price, computed in 32-bit floats: a quarter of the
    // price over 49, times the level, over 10, rounded half to even, times 10.
    static int UpgradeCost(float carCost, int upgradeLevel);
    void ShowWheelUpgrades();
    void ShowPaintUpgrades();
    void SetActivePaint(bool flag);
    void SetActiveUpgradeWindow(bool flag);
    void PlayUpgradeAnim();

    void Awake() override;
    void OnDestroy() override;

private:
    // The garage showed the panel for this car.
    void Opened(CarStats& car);
    struct Category;
    const Category& CategoryOf(UpgradeType type) const;
    void ShowCategoryLevel(UpgradeType type, int level);
    void ShowNextLevel(UpgradeType type, int level);
    void StageCar(UpgradeType type);
    void PreviewStat(UpgradeType type);
    void RefreshStat(UpgradeType type);
    void InstallRewarded(Ref<CarStats> car, UpgradeType type, int level);
    void ShowInstalled(UpgradeType type);
    static TuningCamConfig* Tuning(CarStats* car);
    int openedListener_ = 0, closedListener_ = 0;
};

}  // namespace crumple
