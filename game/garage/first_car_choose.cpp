/*
 * Lets a new player pick one of three cars and pay for it in the way its name calls for.
 * StartFirstCarChoose tops up the balance and selects a car; a selection also changes the
 * showroom, and prices and purchases then work on the car displayed there. The ways to pay meet in
 * CarBuySuccess, which unlocks and saves the car and leads, through the success popup if there is
 * one, to FinishFirstCarChoose. That step records the choice and opens the garage, and a profile
 * that already owns another car goes straight to it.
 */
#include "game/garage/first_car_choose.h"

#include <cmath>

#include "game/garage/car_select_item.h"
#include "game/garage/car_select_scroll.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/purchase_status_popup.h"
#include "game/garage/tutorial_highlighter.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/anaytics.h"
#include "game/services/ad_controller.h"
#include "game/vehicle/car_stats.h"
#include "platform/engine/component_class.h"
#include "platform/localization.h"
#include "platform/prefs.h"
#include "platform/services.h"
#include "platform/vehicle/showroom.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Cuts the fraction off instead of rounding, so the starting balance of 10000.01 reads 10000.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

// A profile restored from a save that already owns a car of its own has chosen before.
bool OwnsSecondCar() {
    // The default car is passed over, since owning it alone does not count as having chosen.
    for (const auto& car : GameData::GetSavedCars()) {
        if (car && car->opened && car->name != GameConstants::DefaultCar) return true;
    }
    return false;
}

CarStats* DisplayedCar() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

}  // namespace

void FirstCarChoose::StartFirstCarChoose() {
    gameObject().SetActive(true);
    if (OwnsSecondCar()) {
        FinishFirstCarChoose();
        return;
    }
    // A balance of 9999 is raised to 10000.01, while 10000 or more is kept, so coming back to this
    // screen does not add money twice.
    if (GameData::Money() < StartBalanceThreshold) GameData::setMoney(StartBalance);
    GameData::Save(false);
    if (balance) balance->text = WholeNumber(GameData::Money());
    // The items must be collected before SelectCar, which clears the mark on this list before it
    // sets the new one.
    _carSelectItems = CarSelectScroll::CollectItems(contentPanel);
    // The configured car goes first, then the first item of the list; with neither, SelectCar
    // receives null and returns.
    SelectCar(selectedCar ? selectedCar.get() : (_carSelectItems.empty() ? nullptr : _carSelectItems.front().get()));
}

void FirstCarChoose::SelectCar(CarSelectItem* item) {
    if (!item) return;
    ResetCarItems();
    selectedCar = item;
    item->SetChosenSprite();
    // The showroom has to switch before the stats event and the buy button below, because both ask
    // the canvas for its current car.
    if (GarageCanvas* garage = GarageCanvas::Instance; garage && garage->Showroom) {
        garage->Showroom->SelectByName(item->CarName);
    }
    if (CarStats* car = DisplayedCar()) GarageEvents::CarStatsChanged.Invoke(*car);
    UpdateBuyButton();
}

void FirstCarChoose::UpdateBuyButton() {
    // Both parts are hidden first, so the video sign of an earlier selection does not stay on when
    // another car is picked.
    SetActive(moneyPriceGO, false);
    SetActive(plusVideoGO, false);
    if (!selectedCar) return;
    const std::string& name = selectedCar->CarName;
    std::string price;
    if (name == freeCar) {
        price = Services::localization().Get("free");
    } else if (name == moneyCar) {
        CarStats* car = DisplayedCar();
        price = car ? WholeNumber(car->CarCost) : "";
    } else if (name == videoCar) {
        price = WholeNumber(videoCarPrice);
        SetActive(plusVideoGO, true);
    }
    if (moneyCostText) moneyCostText->text = price;
    SetActive(moneyPriceGO, true);
}

void FirstCarChoose::BuyFirstCar() {
    if (!selectedCar || bought_) return;
    const std::string& name = selectedCar->CarName;
    if (name == freeCar) {
        CarBuySuccess();
    } else if (name == moneyCar) {
        CarStats* car = DisplayedCar();
        // Having exactly the cost is enough; a missing car or too little money ends the press with
        // nothing changed.
        if (!car || GameData::Money() < car->CarCost) return;
        GameData::setMoney(GameData::Money() - car->CarCost);
        CarBuySuccess();
    } else if (name == videoCar) {
        // The reward may arrive after the screen is gone, so the callback holds a Ref and tests it
        // instead of using a bare this.
        Ref<FirstCarChoose> self(this);
        AdController::ShowRewarded("[FirstCarChoose].BuyFirstCar()", [self] {
            if (self) self->BuyCarWithReward();
        });
    }
}

void FirstCarChoose::BuyCarWithReward() {
    // With the starting balance, 10000.01 less 10000 leaves about 0.01, which the balance text
    // shows as 0.
    if (bought_ || GameData::Money() < videoCarPrice) return;
    GameData::setMoney(GameData::Money() - videoCarPrice);
    CarBuySuccess();
}

void FirstCarChoose::CarBuySuccess() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    // Set before the popup opens, so presses made while it is up find the purchase already done.
    bought_ = true;
    GameData::UnlockCar(car->CarName);
    GameData::setPlayerCar(car->CarName);
    GameData::Save(false);
    TopBar::UpdateTopBar();
    if (balance) balance->text = WholeNumber(GameData::Money());
    Anaytics::FirstCarBuySuccess(car->CarName);
    Ref<FirstCarChoose> self(this);
    // The popup gets this as its callback; without a popup it runs at once, so the garage opens
    // either way.
    auto finish = [self] {
        if (self) self->FinishFirstCarChoose();
    };
    if (PurchaseStatusPopup::Instance) {
        PurchaseStatusPopup::Instance->ShowSuccessPopup(finish);
    } else {
        finish();
    }
}

void FirstCarChoose::FinishFirstCarChoose() {
    // GarageCanvas::Start reads this flag and, once it is set, goes to the home window without
    // this screen.
    PrefsArray::SetBool("FirstCarChosen", true);
    gameObject().SetActive(false);
    // The tour starts first: while it runs the home window opens without the session's
    // popups and the quest window.
    if (TutorialHighlighter::Instance) TutorialHighlighter::Instance->StartTutorial();
    if (GarageCanvas* garage = GarageCanvas::Instance) {
        SetActive(garage->TopBarObject, true);
        TopBar::UpdateTopBar();
        garage->StartGarage();
    }
}

void FirstCarChoose::ResetCarItems() { CarSelectScroll::ResetItems(_carSelectItems); }

void FirstCarChoose::MoveCarSliderToSelectedCarIndex() {
    if (!selectedCar) return;
    ResetCarItems();
    // ScrollTo may find no item for the name; then the list stays without a chosen mark.
    if (CarSelectItem* item = CarSelectScroll::ScrollTo(scrollRect, _carSelectItems, selectedCar->CarName)) {
        item->SetChosenSprite();
    }
}

// The collected items and the bought flag are not registered, as they are built up while the
// screen runs.
void FirstCarChoose::Describe(ComponentClass<FirstCarChoose>& c) {
    c.Field("scrollRect", &FirstCarChoose::scrollRect)
        .Field("contentPanel", &FirstCarChoose::contentPanel)
        .Field("selectedCar", &FirstCarChoose::selectedCar)
        .Field("moneyPriceGO", &FirstCarChoose::moneyPriceGO)
        .Field("plusVideoGO", &FirstCarChoose::plusVideoGO)
        .Field("balance", &FirstCarChoose::balance)
        .Field("moneyCostText", &FirstCarChoose::moneyCostText)
        .Field("freeCar", &FirstCarChoose::freeCar)
        .Field("moneyCar", &FirstCarChoose::moneyCar)
        .Field("videoCar", &FirstCarChoose::videoCar)
        .Field("videoCarPrice", &FirstCarChoose::videoCarPrice)
        .Operation("BuyFirstCar", &FirstCarChoose::BuyFirstCar);
}

}  // namespace crumple
