#pragma once
// The play screen's repair button: a full repair of the player's car (body, parts, hit
// points, nitro) for money, or for a rewarded advert when money is short. The price is 5 %
// of the car's cost within 1000..99000, rounded to a whole hundred.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class RepairButton : public Component {
public:
    static void Describe(ComponentClass<RepairButton>& c);
    static constexpr float kCostShare = 0.05f, kMinCost = 1000, kMaxCost = 99000;
    static constexpr const char* kPlacement = "[RepairButton].RepairButtonClick()";

    Ref<GameObject> cashPrice, adsPrice;
    bool repairCostSet = false;
    float repairCost = 0;
    Ref<Text> repairCostText;
    Ref<Button> repairButton;

    static float RepairCostOf(float carCost);
    void RepairButtonClick();

    void Awake() override;
    void Update() override;

private:
    static void RepairPlayerCar();
};

}  // namespace crumple
