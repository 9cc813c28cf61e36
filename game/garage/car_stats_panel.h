#pragma once
// The displayed car's four stats as bars beside it, with its name: each bar shows the stat at
// level 0 and, over it, what the upgrades bought add; the number is the current value x 10; an
// arrow stands by each stat that can still be upgraded. The upgrade panel previews what the
// next level of its category would add (a longer bar and the gain, "+40"). Shown in car
// browsing and in the upgrade windows; the garage's windows show and hide it and tell it when
// the displayed car changes.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarStats;

class CarStatsPanel : public Component {
public:
    static void Describe(ComponentClass<CarStatsPanel>& c);
    static inline CarStatsPanel* Instance = nullptr;

    static constexpr float PreviewSeconds = 0.5f;

    Ref<Text> Model;
    Ref<Image> engineValueImage, engineUpgradedValueImage;
    Ref<Text> engineStatTextValue, engineUpgradedStatTextValue;
    Ref<GameObject> engineUpgradeArrow;
    Ref<Image> controlValueImage, controlUpgradedValueImage;
    Ref<Text> controlStatTextValue, controlUpgradedStatTextValue;
    Ref<GameObject> controlUpgradeArrow;
    Ref<Image> durabilityValueImage, durabilityUpgradedValueImage;
    Ref<Text> durabilityStatTextValue, durabilityUpgradedStatTextValue;
    Ref<GameObject> durabilityUpgradeArrow;
    Ref<Image> nitroValueImage, nitroUpgradedValueImage;
    Ref<Text> nitroStatTextValue, nitroUpgradedStatTextValue;
    Ref<GameObject> nitroUpgradeArrow;

    // On Instance, the garage's panel: its window (the garage's stats window when the panel
    // sits in it) is shown or hidden.
    static void Show();
    static void Hide();
    bool Shown();

    void UpdateCarStats();
    void UpdateArrows();
    void ResetUpgradedImages(bool withFillAmountReset);
    void UpdateEngineStat();
    void UpdateControlStat();
    void UpdateDurabilityStat();
    void UpdateNitroStat();
    void UpdateCarModelText();
    void ShowUpgradedEngineImage();
    void ShowUpgradedControlImage();
    void ShowUpgradedDurabilityImage();
    void ShowUpgradedNitroImage();
    void ResetUpgradedValueImageFillAmount();
    static void DoFillAmount(Image& image, float fillamount);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    enum class Stat { engine, control, durability, nitro };

private:
    GameObject& Window();
    struct Row {
        Ref<Image>& value;
        Ref<Image>& upgraded;
        Ref<Text>& stat;
        Ref<Text>& gain;
        Ref<GameObject>& arrow;
    };
    Row RowOf(Stat stat);
    void UpdateStat(Stat stat, float fillSeconds, float textSeconds);
    void ShowUpgraded(Stat stat);
    int carListener_ = 0;
};

}  // namespace crumple
