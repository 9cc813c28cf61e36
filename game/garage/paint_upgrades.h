#pragma once
// The paint window of the upgrade panel: a row of colour swatches, one per paint record.
// A swatch previews its colour on the displayed car at once and shows its price (from the
// car's price); the install button pays (or, for a total up to 2000 the player cannot
// afford, one rewarded ad) and stores the paint on the car. Leaving the window without
// installing puts the stored colour back.
#include <string>
#include <vector>

#include "game/garage/paint_item.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarStats;

class PaintUpgrades : public Component {
public:
    static void Describe(ComponentClass<PaintUpgrades>& c);
    static inline PaintUpgrades* Instance = nullptr;

    static constexpr const char* RewardPlacement = "[PaintUpgrades].CollectWithReward()";
    static constexpr const char* PaidSound = "car_paint";
    static constexpr const char* RewardedSound = "AIR_WRENCH3";
    static constexpr float SoundVolume = 0.02f;
    // The row's offset per swatch and the offset of the first one, which centre a swatch.
    static constexpr float ItemPitch = 210, RowOffset = 120;

    Ref<GameObject> priceGameObject;
    Ref<GameObject> InstallButton;
    Ref<Text> PriceText;
    Ref<RectTransform> PaintContent;
    std::string PaintPrefab = "Garage/PaintItem";
    Ref<GameObject> ADS;
    std::vector<Ref<PaintItem>> PaintItems;  // in id order
    float tuningPrice = 0;
    float paintPrice = 0;
    Ref<PaintItem> currPaintItem;

    void ShowAvailablePaints();
    void PreviewPaint(PaintItem& paintItem);
    void ShowPrice();
    void HidePrice();
    void InstallUpgrade();
    void CollectWithReward();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateSwatches();
    // The reward of the ad asked for this car and paint: the paint stored without paying.
    void CompleteMethod(Ref<CarStats> car, int paintId);
    void Store(CarStats& car, int paintId, const char* sound);
    int closedListener_ = 0;
};

}  // namespace crumple
