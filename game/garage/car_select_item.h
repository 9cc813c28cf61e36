#pragma once
// One button of a car list: the car's name, its frame (chosen, owned or locked), the lock and
// the new-car badge. A new car's badge stays until its button is first pressed.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarSelectItem : public Component {
public:
    static void Describe(ComponentClass<CarSelectItem>& c);

    std::string CarName;
    bool IsNewCar = false;
    Ref<Image> carImage;
    Ref<Text> carLabel;  // shows the car's display name
    int carNum = 0;      // 1-based place in its list
    Ref<GameObject> ChosenSprite;
    Ref<GameObject> UnchosenSprite;
    Ref<GameObject> BlockedSprite;
    Ref<GameObject> Lock;
    Ref<GameObject> NewBadge;

    void Awake() override;

    void SelectCar();       // its button in the garage list
    void SelectFirstCar();  // its button in the first-car list
    void SetChosenSprite();
    void SetUnchosenSprite();
    void SetBlockedSprite();
    void ShowLock();
    void HideLock();
    void TurnOnNewBadge();
    void TurnOffNewBadge();

    bool WasClicked() const;  // the new car's button was pressed once

private:
    void ShowFrame(const Ref<GameObject>& frame, float scale);
};

}  // namespace crumple
