/*
 * Pays a fixed amount of money for a rewarded ad. A press checks the connection, then asks for the
 * ad with a placement text naming the button's location, and the reward callback leads to
 * CompleteMethod, which adds the money, saves and refreshes what shows the balance.
 */
#include "game/garage/free_money_button.h"

#include "game/garage/garage_canvas.h"
#include "game/modes/top_bar.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

const char* LocationName(FreeMoneyButton::FreeMoneyButtonLocation location) {
    using L = FreeMoneyButton::FreeMoneyButtonLocation;
    switch (location) {
        case L::GARAGE: return "GARAGE";
        case L::SHOP: return "SHOP";
        case L::MODECHOOSE: return "MODECHOOSE";
        case L::PAUSE: return "PAUSE";
    }
    // Reached for a number outside the enum, which then counts as the garage.
    return "GARAGE";
}

}  // namespace

void FreeMoneyButton::Start() {
    if (rewardText) rewardText->text = RoundedText(GameConstants::FreeMoneyButtonReward);
}

void FreeMoneyButton::WatchAdAndGetFreeMoney() {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The button's window may be gone by the time the ad ends, and then the callback does nothing.
    Ref<FreeMoneyButton> self(this);
    AdController::ShowRewarded(std::string("[FreeMoneyButton].WatchAdAndGetFreeMoney() ") + LocationName(location), [self] {
        if (self) self->CompleteMethod();
    });
}

void FreeMoneyButton::CompleteMethod() {
    // The money is added and saved before the top bar and the selected car's panel are refreshed,
    // so both read the new balance.
    GameData::setMoney(GameData::Money() + GameConstants::FreeMoneyButtonReward);
    GameData::Save(false);
    TopBar::UpdateTopBar();
    if (GarageCanvas::Instance) GarageCanvas::Instance->UpdateSelectedCarUI();
}

void FreeMoneyButton::Describe(ComponentClass<FreeMoneyButton>& c) {
    using L = FreeMoneyButtonLocation;
    // These names match the ones in LocationName; a new location needs an entry in both.
    c.Field("rewardText", &FreeMoneyButton::rewardText)
        .Enum("location", &FreeMoneyButton::location,
              {{"GARAGE", L::GARAGE}, {"SHOP", L::SHOP}, {"MODECHOOSE", L::MODECHOOSE}, {"PAUSE", L::PAUSE}})
        .Operation("WatchAdAndGetFreeMoney", &FreeMoneyButton::WatchAdAndGetFreeMoney);
}

}  // namespace crumple
