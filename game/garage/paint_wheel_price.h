#pragma once
// What the paint and wheels windows share: an item's price from the car's price, the price
// line with its install button and video mark, and paying for a look (money, one rewarded ad
// for a small total, or the shop).
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

struct TuningPrice {
    // The least price of a paint or a rim, and the largest total a rewarded ad may pay.
    static constexpr float MinPrice = 1000;
    static constexpr float RewardedMaxPrice = 2000;

    // The car's price over the item's divisor, over 100, rounded half to even, times 100, at
    // least 1000; in 32-bit floats. A divisor of 0 gives the least price.
    static float ItemPrice(float carCost, float itemPrice);

    // Shows the price line and the install button with the total; the video mark when the
    // player is short of a total an ad may pay.
    static void Show(const Ref<GameObject>& priceLine, const Ref<GameObject>& installButton, const Ref<Text>& priceText,
                     const Ref<GameObject>& ads, float total);
    static void Hide(const Ref<GameObject>& priceLine, const Ref<GameObject>& installButton);

    // Pays the total with money (saved, the top bar refreshed) and answers true; short of a
    // total of at most 2000, asks for a rewarded ad whose reward runs `rewarded` (the ad
    // controller shows the no-internet popup without network); short of more, opens the shop.
    static bool Pay(float total, const std::string& placement, std::function<void()> rewarded);
};

}  // namespace crumple
