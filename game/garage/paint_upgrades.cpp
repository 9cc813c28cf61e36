/*
 * Builds a row of swatches once in Awake and keeps the displayed car's look in step with the
 * swatch being previewed. Selecting a swatch leads to PreviewPaint, which remembers it in
 * currPaintItem, works out paintPrice and recolours the car without storing anything.
 * InstallUpgrade then pays, and both the paid and the rewarded path end in Store, which writes the
 * paint id to the car. Selecting the stored swatch again, when the window opens or closes, is what
 * undoes a preview.
 */
#include "game/garage/paint_upgrades.h"

#include <algorithm>

#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/paint_wheel_price.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/vehicle/car_stats.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"

namespace crumple {
namespace {

CarStats* DisplayedCar() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

}  // namespace

void PaintUpgrades::Awake() {
    CreateSwatches();
    Ref<PaintUpgrades> self(this);
    // The returned id is kept because OnDestroy needs it to remove this listener; the Ref is
    // tested at each call in case the window is gone.
    closedListener_ = GarageEvents::UpgradeWindowClosed.Add([self](CarStats&, int window) {
        if (self && window == static_cast<int>(GarageCanvas::OpenedWindow::upgrade_paint)) self->ShowAvailablePaints();
    });
}

void PaintUpgrades::OnDestroy() { GarageEvents::UpgradeWindowClosed.Remove(closedListener_); }

void PaintUpgrades::CreateSwatches() {
    std::vector<PaintData> paints;
    try {
        paints = PaintData::LoadAll();
    } catch (const AssetError& e) {
        Log::Error(std::string("paint window: ") + e.what());
        return;
    }
    std::stable_sort(paints.begin(), paints.end(), [](const PaintData& a, const PaintData& b) { return a.id < b.id; });
    Transform* parent = PaintContent ? &PaintContent->transform() : &transform();
    for (const PaintData& paint : paints) {
        GameObject* go = Assets::Instantiate(PaintPrefab, {}, {}, parent);
        PaintItem* item = go ? go->GetComponent<PaintItem>() : nullptr;
        // The swatches share one template, so a failure here would repeat for the rest; those
        // already made stay in the row.
        if (!item) {
            Log::Error("paint window: template \"" + PaintPrefab + "\" has no PaintItem");
            return;
        }
        item->Init(paint);
        PaintItems.emplace_back(item);
    }
}

void PaintUpgrades::OnEnable() {
    // Cleared before ShowAvailablePaints, since the preview it starts hides the price line only
    // while tuningPrice is below 0.1.
    tuningPrice = paintPrice = 0;
    HidePrice();
    ShowAvailablePaints();
}

void PaintUpgrades::ShowAvailablePaints() {
    CarStats* car = DisplayedCar();
    if (!car) return;
    const int stored = car->CurrentPaintId();
    for (const Ref<PaintItem>& item : PaintItems) {
        if (!item) continue;
        item->ResetItem();
        if (item->Id != stored) continue;
        // Goes through SelectItem rather than just showing the frame, so the stored colour is also
        // applied to the car again.
        item->SelectItem();
        // Scrolls by the id, not by the position in the list: id 3 gives -210 * 3 - 120 = -750.
        if (PaintContent) PaintContent->anchoredPosition.x = -ItemPitch * static_cast<float>(item->Id) - RowOffset;
    }
}

void PaintUpgrades::PreviewPaint(PaintItem& paintItem) {
    currPaintItem = Ref<PaintItem>(&paintItem);
    CarStats* car = DisplayedCar();
    if (car && paintItem.Id == car->CurrentPaintId()) {
        paintPrice = 0;
        // The paint already on the car adds nothing to the total, so the line goes unless
        // tuningPrice still asks for money.
        if (tuningPrice < 0.1f) HidePrice();
    } else {
        paintPrice = car ? TuningPrice::ItemPrice(car->CarCost, paintItem.ItemPrice) : 0;
        ShowPrice();
    }
    for (const Ref<PaintItem>& item : PaintItems) {
        if (item) item->HideInstalledBack();
    }
    // A car that cannot be painted keeps its colour.
    if (car && car->CanBePainted) car->ApplyColor(paintItem.PaintColor);
}

void PaintUpgrades::ShowPrice() {
    TuningPrice::Show(priceGameObject, InstallButton, PriceText, ADS, paintPrice + tuningPrice);
}

void PaintUpgrades::HidePrice() { TuningPrice::Hide(priceGameObject, InstallButton); }

void PaintUpgrades::InstallUpgrade() {
    CarStats* car = DisplayedCar();
    if (!car || !currPaintItem) return;
    // An ad's reward can arrive after another swatch is picked or the car is gone, so the car and
    // the paint id are fixed now rather than read again later.
    Ref<CarStats> target(car);
    const int paintId = currPaintItem->Id;
    Ref<PaintUpgrades> self(this);
    // True means the money was taken and the paint can be stored at once; otherwise only the
    // reward callback stores it.
    if (TuningPrice::Pay(paintPrice + tuningPrice, RewardPlacement, [self, target, paintId] {
            if (self) self->CompleteMethod(target, paintId);
        })) {
        Store(*car, paintId, PaidSound);
    }
}

void PaintUpgrades::CollectWithReward() {
    CarStats* car = DisplayedCar();
    if (!car || !currPaintItem) return;
    Ref<PaintUpgrades> self(this);
    Ref<CarStats> target(car);
    const int paintId = currPaintItem->Id;
    AdController::ShowRewarded(RewardPlacement, [self, target, paintId] {
        if (self) self->CompleteMethod(target, paintId);
    });
}

void PaintUpgrades::CompleteMethod(Ref<CarStats> car, int paintId) {
    GameData::Save(false);
    TopBar::UpdateTopBar();
    if (car) Store(*car, paintId, RewardedSound);
}

void PaintUpgrades::Store(CarStats& car, int paintId, const char* sound) {
    car.setCurrentPaintId(paintId);
    Audio::PlayUISound(sound, SoundVolume);
    // Still in the paint window (a late reward finds the player elsewhere): back to the panel.
    if (GarageCanvas::Instance && GarageCanvas::Instance->MenuState == GarageCanvas::OpenedWindow::upgrade_paint) {
        GarageCanvas::Instance->BackButtonClick();
    }
}

void PaintUpgrades::Describe(ComponentClass<PaintUpgrades>& c) {
    c.Field("priceGameObject", &PaintUpgrades::priceGameObject)
        .Field("InstallButton", &PaintUpgrades::InstallButton)
        .Field("PriceText", &PaintUpgrades::PriceText)
        .Field("PaintContent", &PaintUpgrades::PaintContent)
        .Template("PaintPrefab", &PaintUpgrades::PaintPrefab)
        .Field("ADS", &PaintUpgrades::ADS)
        .Operation("InstallUpgrade", &PaintUpgrades::InstallUpgrade)
        .Operation("ShowAvailablePaints", &PaintUpgrades::ShowAvailablePaints);
}

}  // namespace crumple
