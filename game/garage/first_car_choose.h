#pragma once
// The first-car screen, shown instead of the home window until the player has chosen a first
// car: three cars on offer (one free, one for money, one for money and a video), the player's
// balance topped up so that each can be taken, and the garage's home window once one is.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarSelectItem;

class FirstCarChoose : public Component {
public:
    static void Describe(ComponentClass<FirstCarChoose>& c);
    static inline FirstCarChoose* Instance = nullptr;

    // The balance a new player gets to choose with.
    static constexpr float StartBalance = 10000.01f;
    static constexpr float StartBalanceThreshold = 10000;

    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> contentPanel;
    std::vector<Ref<CarSelectItem>> _carSelectItems;
    Ref<CarSelectItem> selectedCar;  // as configured: the first selection
    Ref<GameObject> moneyPriceGO;
    Ref<GameObject> plusVideoGO;
    Ref<Text> balance;
    Ref<Text> moneyCostText;
    // The three offers, by car name.
    std::string freeCar = "L04";
    std::string moneyCar = "L06";
    std::string videoCar = "L08";
    float videoCarPrice = 10000;

    // Waits hidden; kept active in its scene file so that it awakes and becomes the Instance.
    void Awake() override { gameObject().SetActive(false); }

    void StartFirstCarChoose();
    void SelectCar(CarSelectItem* item);
    void UpdateBuyButton();
    void BuyFirstCar();
    void BuyCarWithReward();
    void CarBuySuccess();
    void FinishFirstCarChoose();
    void ResetCarItems();
    void MoveCarSliderToSelectedCarIndex();

private:
    bool bought_ = false;  // a second press, or a second ad's reward, buys nothing
};

}  // namespace crumple
