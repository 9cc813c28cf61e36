/*
 * Prices paints and rims from the car's price, switches the price line on and off, and chooses
 * between money, an ad and the shop.
 */
#include "game/garage/paint_wheel_price.h"

#include <cmath>

#include "game/garage/garage_canvas.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/modes/whole_numbers.h"

namespace crumple {

float TuningPrice::ItemPrice(float carCost, float itemPrice) {
    float share = itemPrice == 0 ? 0 : 1 / itemPrice;
    float x = carCost * share / 100;
    if (!std::isfinite(x)) return MinPrice;
    // A car at 10000 with divisor 8 gives 12.5, which rounds to the even 12, so 1200; a car at
    // 50000 with divisor 5000 gives 0.1, so 0, and the least price of 1000 applies.
    float price = std::nearbyint(x) * 100;  // the default rounding: half to even
    return price > MinPrice ? price : MinPrice;
}

void TuningPrice::Show(const Ref<GameObject>& priceLine, const Ref<GameObject>& installButton, const Ref<Text>& priceText,
                       const Ref<GameObject>& ads, float total) {
    // The button comes on only together with the line, which relies on Hide turning both off
    // together.
    if (priceLine && !priceLine->activeSelf()) {
        priceLine->SetActive(true);
        if (installButton) installButton->SetActive(true);
    }
    // With 1500 in hand a total of 1800 shows the mark; 2500 does not, because Pay would open the
    // shop for it.
    if (ads) ads->SetActive(GameData::Money() < total && total <= RewardedMaxPrice);
    if (priceText) priceText->text = RoundedText(total);
}

void TuningPrice::Hide(const Ref<GameObject>& priceLine, const Ref<GameObject>& installButton) {
    if (priceLine) priceLine->SetActive(false);
    if (installButton) installButton->SetActive(false);
}

bool TuningPrice::Pay(float total, const std::string& placement, std::function<void()> rewarded) {
    if (GameData::Money() >= total) {
        GameData::setMoney(GameData::Money() - total);
        GameData::Save(false);
        TopBar::UpdateTopBar();
        return true;
    }
    if (total <= RewardedMaxPrice) {
        AdController::ShowRewarded(placement, std::move(rewarded));
    } else if (GarageCanvas::Instance) {
        GarageCanvas::Instance->OpenShopPanelMoney();
    }
    return false;
}

}  // namespace crumple
