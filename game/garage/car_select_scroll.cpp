/*
 * Keeps the garage's car list in step with the selected car and the cars owned. Enabling it
 * collects and numbers the buttons, then scrolls to the showroom's car; a press on a button comes
 * in through SelectCar. Both paths first reset every button to owned or locked and then mark one
 * as chosen, so at most one stands out.
 */
#include "game/garage/car_select_scroll.h"

#include "game/garage/car_select_item.h"
#include "game/garage/garage_canvas.h"
#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/tween.h"
#include "platform/vehicle/showroom.h"

namespace crumple {
namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

std::vector<Ref<CarSelectItem>> CarSelectScroll::CollectItems(const Ref<RectTransform>& content) {
    std::vector<Ref<CarSelectItem>> items;
    if (!content) return items;
    for (CarSelectItem* item : content->gameObject().GetComponentsInChildren<CarSelectItem>(true)) items.emplace_back(item);
    return items;
}

// Gives each button its state from ownership alone, which also clears an earlier choice.
void CarSelectScroll::ResetItems(const std::vector<Ref<CarSelectItem>>& items) {
    for (const Ref<CarSelectItem>& item : items) {
        if (!item) continue;
        if (GameData::IsCarOpened(item->CarName)) {
            item->SetUnchosenSprite();
        } else {
            item->SetBlockedSprite();
        }
    }
}

CarSelectItem* CarSelectScroll::ScrollTo(const Ref<ScrollRect>& scroll, const std::vector<Ref<CarSelectItem>>& items,
                                         const std::string& carName) {
    if (items.empty()) return nullptr;
    // A name that is not in the list falls back to the first car.
    std::size_t index = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->CarName == carName) {
            index = i;
            break;
        }
    }
    if (ScrollRect* view = scroll.get()) {
        // Ends a scroll still under way, which would otherwise pull against the new one.
        Tweens::Kill(*view);
        // The first car sits at the start; any other is brought towards the middle.
        float x = index == 0 || items.size() < 2 ? 0 : static_cast<float>(index) / static_cast<float>(items.size() - 1);
        // The position is the car's share of the way along the list: of 5 cars the third gives 2 /
        // 4 = 0.5 and the last gives 1.
        Tweens::ScrollPosition(*view, Vector2{x, 0}, kScrollSeconds);
    }
    // May be null when the slot's item is gone, so callers check it.
    return items[index].get();
}

void CarSelectScroll::OnEnable() {
    _carSelectItems = CollectItems(contentPanel);
    ResetCarItems();
    // Has to come before the scroll below, whose count text reads these numbers.
    SetCarNum();
    if (GarageCanvas* garage = GarageCanvas::Instance; garage && garage->Showroom && garage->Showroom->selectedCar()) {
        MoveCarSliderToSelectedCarIndex(garage->Showroom->selectedCar()->name);
    }
}

void CarSelectScroll::SelectCar(CarSelectItem& item) {
    if (GarageCanvas::Instance) GarageCanvas::Instance->SelectCarWithName(item.CarName);
    // The reset must precede SetChosenSprite, or it would undo the mark.
    ResetCarItems();
    item.SetChosenSprite();
    if (GarageCanvas::Instance) GarageCanvas::Instance->UpdateCarCountText(CountText(item));
    // A locked car can be chosen to look at; SetChosenSprite has hidden its lock, so it is put
    // back here.
    if (!GameData::IsCarOpened(item.CarName)) item.ShowLock();
    CheckCarNewBadge();
}

void CarSelectScroll::ResetCarItems() { ResetItems(_carSelectItems); }

void CarSelectScroll::SetCarNum() {
    for (std::size_t i = 0; i < _carSelectItems.size(); ++i) {
        // An empty slot still uses up its number, which keeps the numbers in line with the list's
        // size in CountText.
        if (_carSelectItems[i]) _carSelectItems[i]->carNum = static_cast<int>(i) + 1;
    }
}

void CarSelectScroll::MoveCarSliderToSelectedCarIndex(const std::string& selectedCarName) {
    ResetCarItems();
    CarSelectItem* item = ScrollTo(scrollRect, _carSelectItems, selectedCarName);
    if (!item) return;
    if (GarageCanvas::Instance) GarageCanvas::Instance->UpdateCarCountText(CountText(*item));
    item->SetChosenSprite();
    if (!GameData::IsCarOpened(item->CarName)) item->ShowLock();
}

void CarSelectScroll::CheckCarNewBadge() {
    for (const Ref<CarSelectItem>& item : _carSelectItems) {
        if (!item) continue;
        // The badge needs all three: a new car, not owned yet, and never pressed. Buying the car
        // or pressing its button ends it.
        bool on = item->IsNewCar && !GameData::IsCarOpened(item->CarName) && !item->WasClicked();
        if (on) {
            item->TurnOnNewBadge();
        } else {
            item->TurnOffNewBadge();
        }
    }
}

// Touches the locks alone and leaves frames and the choice as they are.
void CarSelectScroll::CheckCarLock() {
    for (const Ref<CarSelectItem>& item : _carSelectItems) {
        if (!item) continue;
        if (GameData::IsCarOpened(item->CarName)) {
            item->HideLock();
        } else {
            item->ShowLock();
        }
    }
}

// The third of 12 cars reads "3/12".
std::string CarSelectScroll::CountText(const CarSelectItem& item) const {
    return std::to_string(item.carNum) + "/" + std::to_string(_carSelectItems.size());
}

void CarSelectScroll::Describe(ComponentClass<CarSelectScroll>& c) {
    c.Field("scrollRect", &CarSelectScroll::scrollRect).Field("contentPanel", &CarSelectScroll::contentPanel);
}

}  // namespace crumple
