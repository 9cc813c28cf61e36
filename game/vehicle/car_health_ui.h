#pragma once
// The play screen's car panel: the hit-point bar with a trailing damage fill, the nitro
// gauge, a diagram of the car whose four sides redden with their damage stage, and the
// repair icon that pulses at half health or less. With the colour-blind option on, the diagram
// and the bar take the colour-blind-safe colours when the panel starts.
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/vehicle.h"

namespace crumple {

struct HealthColors;

class CarHealthUI : public Component {
public:
    static void Describe(ComponentClass<CarHealthUI>& c);
    static inline CarHealthUI* UIManager = nullptr;
    static inline GameObject* Instance = nullptr;
    static constexpr float kTrailDelay = 1, kTrailDuration = 0.25f;
    static constexpr float kRepairIconPercent = 50;
    static constexpr float kIconRestScale = 0.8f;
    static constexpr float kNitroReserve = 5;

    Ref<Slider> CarHealthSlider;
    Ref<Slider> CarNitroSlider;
    Ref<Image> _damageImage;
    Ref<Image> front, back, left, right;
    Ref<Animator> RepairIcon;
    Color color_4{1, 0, 0, 1}, color_3{1, 0.25f, 0.25f, 1}, color_2{1, 0.5f, 0.5f, 1}, color_1{1, 0.75f, 0.75f, 1};
    Color color_default{1, 1, 1, 1};
    Ref<VehicleController> controllerV3;

    static void UpdateCarHealthUI(float carHp, float maxHp, int front_stage, int back_stage, int left_stage,
                                  int right_stage);
    void UpdateCarHPSlider(float _carHp, float _maxHp);
    void UpdateCarDamageDiagram(int front_stage, int back_stage, int left_stage, int right_stage);
    void UpdateDiagramPartColor(Image* img, int stage);
    void UpdateCarNitroSlider();
    // The diagram's and the bar's colours (the colour-blind-safe set when the player chose it).
    void UseColors(const HealthColors& colors);
    // The share of the nitro above the reserve that a gauge shows.
    static float NitroFill(const VehicleController& car);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Tween trail_;
};

}  // namespace crumple
