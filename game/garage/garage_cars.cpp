// The garage's operations on the displayed car: selecting it, the closed-car panel of a car
// the player does not own, the ways to unlock it, its test drive and the car counters.
#include <cmath>

#include "game/garage/car_select_scroll.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/purchase_status_popup.h"
#include "game/garage/tutorial_highlighter.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "game/progression/session_data.h"
#include "game/services/anaytics.h"
#include "game/services/ad_controller.h"
#include "game/vehicle/car_stats.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "platform/vehicle/showroom.h"

namespace crumple {
namespace {

using W = GarageCanvas::OpenedWindow;

// An unset reference is skipped, so the methods below can switch objects on and off without
// testing each one.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Cuts the fraction off toward zero, so a cost of 12500.75 reads "12500"; a price is not rounded
// up.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

}  // namespace

// Answers null without a showroom, without a selected car, or when the selected object carries no
// CarStats. The callers test for that before they use the car.
CarStats* GarageCanvas::CurrentCar() const {
    GameObject* car = Showroom ? Showroom->selectedCar() : nullptr;
    return car ? car->GetComponent<CarStats>() : nullptr;
}

void GarageCanvas::SelectCarWithName(const std::string& carName) {
    if (Showroom) Showroom->SelectByName(carName);
    UpdateSelectedCarUI();
}

void GarageCanvas::NextCar() {
    if (Showroom) Showroom->Next();
    UpdateSelectedCarUI();
}

void GarageCanvas::PreviousCar() {
    if (Showroom) Showroom->Previous();
    UpdateSelectedCarUI();
}

// The last step of each way to select a car. While the upgrade panel or its items window is open
// it does nothing, since a refresh would bring back the closed-car panel and the buttons that
// OpenUpgradesPanel() has hidden. The order matters for the listeners: they hear of the car after
// the garage's own buttons are settled.
void GarageCanvas::UpdateSelectedCarUI() {
    if (MenuState == W::upgradespanel || MenuState == W::upgradesitems) return;
    HideComingSoonCar();
    CheckCarForAvailability();
    // The car list follows the selection only while browsing; elsewhere it is hidden.
    if (CarSelectScroll::Instance && Showroom && Showroom->selectedCar() && MenuState == W::garage) {
        CarSelectScroll::Instance->MoveCarSliderToSelectedCarIndex(Showroom->selectedCar()->name);
    }
    if (CarStats* car = CurrentCar()) GarageEvents::CarStatsChanged.Invoke(*car);
}

// Sorts the displayed car into one of three cases: owned, unlocked by a store review, or closed
// with a price. The first two return early, so the cost, the level line and the ad counter are
// filled in only for the third.
void GarageCanvas::CheckCarForAvailability() {
    CarStats* c = CurrentCar();
    if (!c) return;
    if (CarNameText) CarNameText->text = c->CarModel;
    if (c->IsCarOpened()) {
        // The last owned car on display becomes the player's car.
        GameData::setPlayerCar(c->CarName);
        // Home does not offer upgrades, so an owned car shows this button in the other windows
        // only.
        SetActive(UpgradeCarButton, MenuState != W::main);
        SetActive(BuyCarWithReviewButton, false);
        SetActive(ClosedCarPanel, false);
        return;
    }
    // A car that is not owned cannot be started. The owned branch above does not bring these two
    // buttons back; RestoreHomeWindow() does.
    SetActive(StartButton, false);
    SetActive(OnlineButton, false);
    SetActive(UpgradeCarButton, false);
    if (c->OpenWithReview) {
        SetActive(BuyCarWithReviewButton, true);
        SetActive(ClosedCarPanel, false);
        return;
    }
    SetActive(ClosedCarPanel, true);
    SetActive(BuyCarWithReviewButton, false);
    if (CarCostText) CarCostText->text = WholeNumber(c->CarCost);

    const bool levelRule = SessionData::Instance && SessionData::Instance->CarLevelRequire;
    // The text's parent is switched, so whatever stands beside the number in that line appears and
    // disappears with it.
    Transform* levelLine = LevelRequiredText ? LevelRequiredText->transform().parent() : nullptr;
    if (levelRule) {
        // For a car that requires level 5, a player at level 4 gets a greyed button, the warning
        // colour and the closed lock; at level 5 all three change over.
        bool reached = LevelAllows(*c);
        if (BuyCarWithMoneyButton) BuyCarWithMoneyButton->interactable = reached;
        if (LevelRequiredText) LevelRequiredText->color = reached ? availableLevelTextColor : notAvailableLevelTextColor;
        if (LockImage) LockImage->sprite = reached ? UnLockSprite : lockSprite;
        if (levelLine) levelLine->gameObject().SetActive(true);
    } else {
        if (BuyCarWithMoneyButton) BuyCarWithMoneyButton->interactable = true;
        if (levelLine) levelLine->gameObject().SetActive(false);
    }
    if (LevelRequiredText) LevelRequiredText->text = std::to_string(c->LevelRequired);

    // The test drive is offered first. Once it is taken, unlocking by ads stands in its place,
    // with its progress written as watched/needed, for example "1/3".
    bool taken = c->TestDriveWasTaken();
    SetActive(TestDriveButton, !taken);
    SetActive(BuyCarWithAdsButton, taken);
    if (taken && BuyCarWithAdsProgressText) {
        BuyCarWithAdsProgressText->text =
            std::to_string(c->GetAdsWatchedToUnlock()) + "/" + std::to_string(c->GetAdsCountNeededToUnlock());
    }
}

void GarageCanvas::UpdateCarCountText(const std::string& text) {
    if (!CarCount) return;
    CarCount->gameObject().SetActive(true);
    CarCount->text = text;
}

// The owned number is counted over the constants' car table, while the total is the number of cars
// in the showroom, or 0 without one. Both go into the localized "owned" pattern in that order.
void GarageCanvas::UpdateCarOwnedCountText() {
    int owned = 0;
    for (const GameConstants::CarConstants& car : GameConstants::Cars) owned += GameData::IsCarOpened(car.carName) ? 1 : 0;
    int shown = Showroom ? static_cast<int>(Showroom->cars().size()) : 0;
    std::string text = FormatPositional(Services::localization().Get("owned"), {std::to_string(owned), std::to_string(shown)});
    if (CarOwnedCountText) CarOwnedCountText->text = text;
    if (TutorialHighlighter::Instance) TutorialHighlighter::Instance->SetTextToGarageButton(text);
}

// Passes any car when the session has no level rule or there is no session. The required level
// itself is enough.
bool GarageCanvas::LevelAllows(const CarStats& car) {
    return !(SessionData::Instance && SessionData::Instance->CarLevelRequire) || GameData::Level() >= car.LevelRequired;
}

void GarageCanvas::BuyCarWithMoney() {
    CarStats* c = CurrentCar();
    // The greyed money button of a car above the player's level buys nothing, however pressed.
    if (!c || c->IsCarOpened() || !LevelAllows(*c)) return;
    // Too little money leads to the shop and takes nothing. An exact balance is enough: 5000 for a
    // car of 5000 leaves 0.
    if (GameData::Money() < c->CarCost) {
        OpenShopPanelMoney();
        return;
    }
    // The price is taken before CarUnlocked(), so the save and the top bar refresh inside it
    // already see the lower balance.
    GameData::setMoney(GameData::Money() - c->CarCost);
    CarUnlocked(*c, "Money");
}

void GarageCanvas::WatchVideoToUnlockCar() {
    CarStats* c = CurrentCar();
    if (!c || c->IsCarOpened()) return;
    // The reward arrives later, when the garage or the car may be gone, so the callback holds
    // references it can test instead of bare pointers.
    Ref<GarageCanvas> self(this);
    Ref<CarStats> car(c);
    AdController::ShowRewarded("[GarageCanvas].WatchVideoToUnlockCar()", [self, car] {
        if (!self) return;
        // The reward counts for the car the ad was asked for, even if the player moved on.
        if (!car || car->IsCarOpened()) return;
        car->IncrementAdsWatchedToUnlock();
        // With 3 ads needed, the second one only refreshes the panel to "2/3" and the third
        // unlocks the car. The refresh works on whichever car is displayed by then.
        if (car->GetAdsWatchedToUnlock() >= car->GetAdsCountNeededToUnlock()) {
            self->CarUnlocked(*car, "RewardedVideo");
        } else {
            self->CheckCarForAvailability();
        }
    });
}

void GarageCanvas::TestDriveCar() {
    CarStats* c = CurrentCar();
    if (!c || c->IsCarOpened() || c->TestDriveWasTaken()) return;
    Ref<GarageCanvas> self(this);
    // The name is copied now, so the test drive goes to the car the ad was asked for, even if
    // another one is displayed when the reward comes.
    std::string carName = c->CarName;
    AdController::ShowRewarded("[GarageCanvas].TestDriveCar()", [self, carName] {
        if (!self) return;
        // The car and the flag are set before the modes window opens, because
        // PutRightCarOnDisplay() reads both on the way back from it.
        GameData::setTestDriveCar(carName);
        if (SessionData::Instance) SessionData::Instance->IsTestDrive = true;
        self->OpenModesPanel();
    });
}

// Only notes the request and opens the store page. The unlocking waits for WatchFocus() to see the
// app come back.
void GarageCanvas::BuyCarWithReview() {
    buycarwithreview = true;
    Application::OpenURL(std::string(GameConstants::StorePageURL));
    // Without a window there is no leaving for the store: the player is back at once.
    if (Application::isHeadless()) hadFocus_ = false;
}

// Clears the request first, so one trip to the store unlocks one car at most. A return to the app
// without a request changes nothing, and the null method name keeps this unlock out of the
// analytics.
void GarageCanvas::OpenReviewCar() {
    if (!buycarwithreview) return;
    buycarwithreview = false;
    CarStats* c = CurrentCar();
    if (c && !c->IsCarOpened()) CarUnlocked(*c, nullptr);
}

// Acts on the change from unfocused to focused between two calls. hadFocus_ keeps the last answer,
// so staying in focus triggers nothing.
void GarageCanvas::WatchFocus() {
    bool focused = Application::isFocused();
    if (focused && !hadFocus_) OpenReviewCar();
    hadFocus_ = focused;
}

// The shared end of all the unlocks. The car must be opened first, since CheckCarForAvailability()
// asks whether it is owned, and only then does the closed-car panel give way.
void GarageCanvas::CarUnlocked(CarStats& car, const char* analyticsMethod) {
    car.OpenCar();
    GameData::Save(false);
    CheckCarForAvailability();
    TopBar::UpdateTopBar();
    if (CarSelectScroll::Instance) {
        CarSelectScroll::Instance->CheckCarNewBadge();
        CarSelectScroll::Instance->CheckCarLock();
    }
    if (MenuState == W::garage) SetActive(UpgradeCarButton, true);
    UpdateCarOwnedCountText();
    GarageEvents::CarStatsChanged.Invoke(car);
    if (PurchaseStatusPopup::Instance) PurchaseStatusPopup::Instance->ShowSuccessPopup(nullptr);
    if (analyticsMethod) Anaytics::CarUnlocked(car.CarName, analyticsMethod);
}

// Puts the placeholder where the selected car stood. Selecting a car ends it, as
// UpdateSelectedCarUI() calls HideComingSoonCar(); that takes away only the placeholder and its
// two write objects, while the panels hidden here come back through the window code and the
// availability check.
void GarageCanvas::ShowComingSoonCar() {
    if (GameObject* car = Showroom ? Showroom->selectedCar() : nullptr) car->SetActive(false);
    SetActive(ComingSoonCar, true);
    if (CarSelectScroll::Instance) CarSelectScroll::Instance->ResetCarItems();
    SetActive(ClosedCarPanel, false);
    for (auto* go : {&StartButton, &OnlineButton, &UpgradeCarButton, &CarStatsPanel}) SetActive(*go, false);
    if (PlayerStats::Instance) PlayerStats::Instance->Hide();
    if (CarCount) CarCount->gameObject().SetActive(false);
    SetActive(WriteButton, true);
    SetActive(WriteCarText, true);
}

void GarageCanvas::HideComingSoonCar() {
    SetActive(ComingSoonCar, false);
    SetActive(WriteCarText, false);
    SetActive(WriteButton, false);
}

}  // namespace crumple
