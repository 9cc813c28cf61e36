/*
 * Previews a rim and a stance on the displayed car, adds up their price and stores the look once
 * it is paid for. Rim presses and slider moves show on the car at once, while Store writes the
 * chosen values into its stats. The price is kept in two parts, wheelPrice and tuningPrice, which
 * are cleared whenever the window is shown. A direct payment leads straight to Store; a rewarded
 * ad gets there later through CompleteMethod, with the look captured at the press.
 */
#include "game/garage/wheels_upgrades.h"

#include "game/garage/garage_canvas.h"
#include "game/garage/paint_wheel_price.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/vehicle/car_stats.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {

CarStats* DisplayedCar() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

VehicleController* DisplayedController() {
    CarStats* car = DisplayedCar();
    return car ? car->carControllerV3.get() : nullptr;
}

}  // namespace

void WheelsUpgrades::Awake() {
    Ref<WheelsUpgrades> self(this);
    if (Slider* camber = CamberSlider.get()) {
        Ref<Slider> slider(camber);
        // The listener tests both Refs on each call, so a change reported once the window or the
        // slider is gone does nothing.
        camber->onValueChanged.push_back([self, slider](float) {
            if (self && slider) self->SetCamberBySlider(*slider);
        });
    }
    if (Slider* susp = SuspSlider.get()) {
        Ref<Slider> slider(susp);
        susp->onValueChanged.push_back([self, slider](float) {
            if (self && slider) self->SetSuspensionDistancesBySlider(*slider);
        });
    }
}

// The sliders take the stored stance without running their actions, so showing the window
// never counts as a move.
void WheelsUpgrades::OnEnable() {
    if (CarStats* car = DisplayedCar()) {
        if (CamberSlider) CamberSlider->SetValueWithoutNotify(car->Camber);
        if (SuspSlider) SuspSlider->SetValueWithoutNotify(car->SuspensionDistance);
    }
    // The charges are cleared before ShowAvailableWheels, because selecting the stored rim runs
    // PreviewWheel, which reads tuningPrice; a leftover charge would bring the old price back up.
    tuningPrice = wheelPrice = 0;
    stanceCharged_ = false;
    HidePrice();
    ShowAvailableWheels();
}

void WheelsUpgrades::ShowAvailableWheels() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    for (const Ref<WheelItem>& item : WheelItems) {
        if (!item) continue;
        item->ResetItem();
        if (item->Id != car->CurrentRimsId) continue;
        // The stored rim is selected along the same path as a press, which also sets currItem and
        // a rim price of 0.
        item->SelectItem();
        // Shifts the row so that the stored rim is in view: rim 1 gives 100 - 210 = -110, rim 10
        // gives 100 - 2100 = -2000.
        if (wheelsContent) wheelsContent->anchoredPosition.x = RowOffset - ItemPitch * static_cast<float>(item->Id);
    }
}

void WheelsUpgrades::PreviewWheel(WheelItem& wheelItem) {
    currItem = Ref<WheelItem>(&wheelItem);
    CarStats* car = DisplayedCar();
    // The rim the car already has costs nothing. The price is then hidden unless a stance charge
    // is pending; tuningPrice is either 0 or the full stance price, so 0.1 merely separates the
    // two.
    if (car && wheelItem.Id == car->CurrentRimsId) {
        wheelPrice = 0;
        if (tuningPrice < 0.1f) HidePrice();
    } else {
        wheelPrice = car ? TuningPrice::ItemPrice(car->CarCost, wheelItem.ItemPrice) : 0;
        ShowPrice();
    }
    for (const Ref<WheelItem>& item : WheelItems) {
        if (item) item->DeselectItem();
    }
    if (car) car->SetRims(wheelItem.Id);
}

void WheelsUpgrades::ShowPrice() {
    TuningPrice::Show(priceGameObject, InstallButton, PriceText, ADS, wheelPrice + tuningPrice);
}

void WheelsUpgrades::HidePrice() { TuningPrice::Hide(priceGameObject, InstallButton); }

// The first move of a visit sets the charge and later ones return early. With a rim at 1500 the
// total becomes 2500, whether one slider moves or both.
void WheelsUpgrades::StanceMoved() {
    if (stanceCharged_) return;
    stanceCharged_ = true;
    tuningPrice = static_cast<float>(GameConstants::TuningStancePrice);
    ShowPrice();
}

void WheelsUpgrades::SetSuspensionDistancesBySlider(Slider& slider) {
    // A change reported while the window is hidden must neither charge the player nor alter the
    // car, so this test precedes StanceMoved.
    if (!gameObject().activeInHierarchy()) return;
    StanceMoved();
    if (VehicleController* c = DisplayedController()) {
        c->SetSuspensionDistance(Axle::Front, slider.value());
        c->SetSuspensionDistance(Axle::Rear, slider.value());
    }
}

void WheelsUpgrades::SetCamberBySlider(Slider& slider) {
    if (!gameObject().activeInHierarchy()) return;
    StanceMoved();
    if (VehicleController* c = DisplayedController()) {
        c->SetCamber(Axle::Front, slider.value());
        c->SetCamber(Axle::Rear, slider.value());
    }
}

// Starts from the car's stored values, or rim 1 with a zero stance if there is no car, and lets
// the window's own selection and sliders override them one by one.
WheelsUpgrades::Look WheelsUpgrades::Chosen() const {
    CarStats* car = DisplayedCar();
    Look look{car ? car->CurrentRimsId : 1, car ? car->Camber : 0, car ? car->SuspensionDistance : 0};
    if (currItem) look.rims = currItem->Id;
    if (CamberSlider) look.camber = CamberSlider->value();
    if (SuspSlider) look.suspension = SuspSlider->value();
    return look;
}

void WheelsUpgrades::InstallUpgrade() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    Ref<CarStats> target(car);
    // The look is taken before paying and copied into the callback, so a reward that comes later
    // installs what was chosen at the press, not what is selected by then.
    Look look = Chosen();
    Ref<WheelsUpgrades> self(this);
    if (TuningPrice::Pay(wheelPrice + tuningPrice, RewardPlacement, [self, target, look] {
            if (self) self->CompleteMethod(target, look);
        })) {
        Store(*car, look);
    }
}

// Goes to the ad directly, without looking at the price or the player's money.
void WheelsUpgrades::CollectWithReward() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    Ref<WheelsUpgrades> self(this);
    Ref<CarStats> target(car);
    Look look = Chosen();
    AdController::ShowRewarded(RewardPlacement, [self, target, look] {
        if (self) self->CompleteMethod(target, look);
    });
}

void WheelsUpgrades::CompleteMethod(Ref<CarStats> car, Look look) {
    GameData::Save(false);
    TopBar::UpdateTopBar();
    // The car is held by a Ref and tested here, since it may be gone by the time the reward
    // arrives.
    if (car) Store(*car, look);
}

// The back button writes the three values to the store and puts them on the car; a reward
// that comes once the window is left writes them itself.
void WheelsUpgrades::Store(CarStats& car, Look look) {
    // The fields are set before the branch below so that both ways of saving work with the new
    // look.
    car.SuspensionDistance = look.suspension;
    car.Camber = look.camber;
    car.CurrentRimsId = look.rims;
    Audio::PlayUISound(InstallSound, SoundVolume);
    if (GarageCanvas::Instance && GarageCanvas::Instance->MenuState == GarageCanvas::OpenedWindow::upgradesitems) {
        GarageCanvas::Instance->BackButtonClick();
    } else {
        car.SaveWheelsUpgrades();
        car.SetStats();
    }
}

void WheelsUpgrades::Describe(ComponentClass<WheelsUpgrades>& c) {
    c.Field("WheelItems", &WheelsUpgrades::WheelItems)
        .Field("wheelsContent", &WheelsUpgrades::wheelsContent)
        .Field("priceGameObject", &WheelsUpgrades::priceGameObject)
        .Field("InstallButton", &WheelsUpgrades::InstallButton)
        .Field("PriceText", &WheelsUpgrades::PriceText)
        .Field("CamberSlider", &WheelsUpgrades::CamberSlider)
        .Field("SuspSlider", &WheelsUpgrades::SuspSlider)
        .Field("ADS", &WheelsUpgrades::ADS)
        .Operation("InstallUpgrade", &WheelsUpgrades::InstallUpgrade)
        .Operation("ShowAvailableWheels", &WheelsUpgrades::ShowAvailableWheels);
}

}  // namespace crumple
