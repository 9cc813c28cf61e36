#pragma once
// The wheels window of the upgrade panel: a row of the 44 rims and two stance sliders (camber
// and suspension height). A rim or a slider move previews on the displayed car at once and
// shows the price: the rim's (from the car's price) plus the stance's 1000, charged once a
// visit however often the sliders move. The install button pays (or, for a total up to 2000
// the player cannot afford, one rewarded ad) and stores rim and stance on the car; leaving
// without installing puts the stored rim and stance back (the upgrade panel does that).
#include <string>
#include <vector>

#include "game/garage/wheel_item.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarStats;

class WheelsUpgrades : public Component {
public:
    static void Describe(ComponentClass<WheelsUpgrades>& c);
    static inline WheelsUpgrades* Instance = nullptr;

    static constexpr const char* RewardPlacement = "[WheelsUpgrades].CollectWithReward()";
    static constexpr const char* InstallSound = "AIR_WRENCH3";
    static constexpr float SoundVolume = 0.02f;
    // The row's offset per rim and the offset that centres rim 0.
    static constexpr float ItemPitch = 210, RowOffset = 100;

    std::vector<Ref<WheelItem>> WheelItems;  // in id order
    Ref<RectTransform> wheelsContent;
    Ref<GameObject> priceGameObject;
    Ref<GameObject> InstallButton;
    Ref<Text> PriceText;
    Ref<Slider> CamberSlider;
    Ref<Slider> SuspSlider;
    Ref<GameObject> ADS;
    float tuningPrice = 0;
    float wheelPrice = 0;
    Ref<WheelItem> currItem;

    void ShowAvailableWheels();
    void PreviewWheel(WheelItem& wheelItem);
    void ShowPrice();
    void HidePrice();
    void SetSuspensionDistancesBySlider(Slider& slider);
    void SetCamberBySlider(Slider& slider);
    void InstallUpgrade();
    void CollectWithReward();

    void Awake() override;
    void OnEnable() override;

private:
    struct Look {
        int rims;
        float camber, suspension;
    };
    Look Chosen() const;
    void StanceMoved();
    void CompleteMethod(Ref<CarStats> car, Look look);
    void Store(CarStats& car, Look look);
    bool stanceCharged_ = false;
};

}  // namespace crumple
