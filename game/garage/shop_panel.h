#pragma once
// The shop overlay: a row of offers (free money and free fuel for ads) that slides in each
// time the shop opens. ShopItem is the fuel offer's button.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ShopPanel : public Component {
public:
    static void Describe(ComponentClass<ShopPanel>& c);
    static inline ShopPanel* Instance = nullptr;

    static constexpr float SlideFrom = -2200, SlideTime = 0.5f;

    Ref<ScrollRect> scrollRect;
    Ref<ListLayout> contentPanel;
    Ref<GameObject> Divider;

    void OpenShop();
    void HideShop();
    void ResetShopScroll();
    // The garage shows the panel by activating it: the row slides in then too.
    void OnEnable() override { ResetShopScroll(); }
};

class ShopItem : public Component {
public:
    static void Describe(ComponentClass<ShopItem>& c);

    // Fills the stored tank past the standard size (the reward sets it, whatever it was).
    void FreeFuel();
    void CompleteMethodFreeFuel();
};

}  // namespace crumple
