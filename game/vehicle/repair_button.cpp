/*
 * Prices a repair from the car's cost and carries it out for money or after a rewarded advert.
 * Update fixes the price once a car with CarStats is there, then compares it with the balance to
 * choose which price to show. A click makes the same comparison again, so it acts on the balance
 * at that moment. Both ways of paying end in RepairPlayerCar.
 */
#include "game/vehicle/repair_button.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/damage_events.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "platform/engine/component_class.h"

namespace crumple {
// Hundreds round half to even: 62500 -> 62400.
float RepairButton::RepairCostOf(float carCost) {
    // Clamping first is enough, as both limits are whole hundreds and rounding cannot leave the
    // range: a car of 10000 gives 500, raised to 1000.
    float cost = std::clamp(carCost * kCostShare, kMinCost, kMaxCost);
    // A car of 25000 gives 1250, so 12.5 rounds to the even 12 and the price is 1200; 1350 gives
    // 13.5, then 14 and 1400.
    return static_cast<float>(std::nearbyint(cost / 100.0)) * 100;
}

void RepairButton::Awake() {
    if (!repairButton) repairButton = GetComponent<Button>();
    if (repairButton) repairButton->AddListener([this] { RepairButtonClick(); });
    if (!GameData::IsPreTutorialCompleted()) gameObject().SetActive(false);
}

void RepairButton::Update() {
    GameObject* car = CarContainer::PlayerCar();
    // The flag makes this a one-time step; until a car with CarStats is found it is tried again
    // each frame.
    if (!repairCostSet && car) {
        if (auto* stats = car->GetComponent<CarStats>()) {
            repairCost = RepairCostOf(stats->CarCost);
            repairCostSet = true;
            if (repairCostText) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.0f", repairCost);
                repairCostText->text = buf;
            }
        }
    }
    bool afford = GameData::Money() >= repairCost;
    SessionData* s = SessionData::Instance;
    if (s && s->MultiplayerMode) {
        if (s->IsDerbyMultiplayerMode) {
            gameObject().SetActive(false);
            return;
        }
        if (cashPrice) cashPrice->SetActive(true);
        if (adsPrice) adsPrice->SetActive(false);
        // Multiplayer offers no advert, so a player short of money gets a disabled button here.
        if (repairButton) repairButton->interactable = afford;
        return;
    }
    if (cashPrice) cashPrice->SetActive(afford);
    if (adsPrice) adsPrice->SetActive(!afford);
}

void RepairButton::RepairPlayerCar() {
    GameObject* car = CarContainer::PlayerCar();
    if (!car) return;
    if (auto* health = car->GetComponent<CarHealth>()) health->RepairCar();
    if (auto* c = car->GetComponent<VehicleController>()) c->nitroAmount = c->nitroCapacity;
}

void RepairButton::RepairButtonClick() {
    if (GameData::Money() >= repairCost) {
        // The balance is lowered before the event, so a listener that reads it finds the new
        // amount.
        GameData::setMoney(GameData::Money() - repairCost);
        DamageEvents::UpdateTopBar.Invoke();
        RepairPlayerCar();
        return;
    }
    // Only the advert needs a connection; a repair for money has already returned above.
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        NoInternetPopup::Show({});
        return;
    }
    // The callback captures nothing and looks the car up when it runs, so it does not depend on
    // this button still existing.
    AdController::ShowRewarded(kPlacement, [] { RepairPlayerCar(); });
}

void RepairButton::Describe(ComponentClass<RepairButton>& c) {
    c.Field("cashPrice", &RepairButton::cashPrice)
        .Field("adsPrice", &RepairButton::adsPrice)
        .Field("repairCostText", &RepairButton::repairCostText)
        .Field("repairButton", &RepairButton::repairButton)
        .Operation("RepairButtonClick", &RepairButton::RepairButtonClick);
}

}  // namespace crumple
