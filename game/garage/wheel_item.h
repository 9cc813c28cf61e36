#pragma once
// One rim button of the wheels window: the rim's picture on a back that shows whether it is
// the chosen one. Pressing it previews the rim on the displayed car.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class WheelItem : public Component {
public:
    static void Describe(ComponentClass<WheelItem>& c);

    int Id = 1;             // the rim model
    float ItemPrice = 100;  // the divisor of the car's price
    Ref<Image> ItemBack;
    std::string ChosenBackground = "rim_back_chosen", UnchosenBackground = "rim_back";
    Ref<Image> ItemImage;
    std::string ItemSprite;  // "rim_NN" by default
    Ref<GameObject> InstalledItemBack;  // the selection frame
    Ref<GameObject> ClosedItemBack;
    bool choosed = false;

    void SelectItem();
    void DeselectItem();
    void ResetItem();
    void ShowInstalledBack();
    void HideInstalledBack();
    void SetBackImage(const std::string& sprite);

    void Awake() override;
    // Shown again, the button shows its selection state (the window decides what is chosen).
    void OnEnable() override;

private:
    void ShowChosen(bool chosen);
};

}  // namespace crumple
