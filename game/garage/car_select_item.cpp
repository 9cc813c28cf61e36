/*
 * Shows a car button in one of three states and passes its presses to the list that owns it. The
 * list decides the state and calls the Set functions; the button itself remembers, in the stored
 * preferences and by car name, only that a new car was pressed.
 */
#include "game/garage/car_select_item.h"

#include "game/content/car_catalog.h"
#include "game/garage/car_select_scroll.h"
#include "game/garage/first_car_choose.h"
#include "game/progression/game_constants.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

std::string ClickedKey(const std::string& car) { return Format(GameConstants::IsNewCarGarageClicked, car); }

}  // namespace

void CarSelectItem::Awake() {
    if (carLabel) {
        const CarEntry* entry = CarCatalog::Find(CarName);
        // A name missing from the catalogue is shown as it is.
        carLabel->text = entry ? entry->model : CarName;
    }
    SetActive(NewBadge, IsNewCar && !WasClicked());
}

bool CarSelectItem::WasClicked() const { return PrefsStore::GetInt(ClickedKey(CarName), 0) != 0; }

void CarSelectItem::SelectCar() {
    // Stored before the list is told, because CarSelectScroll::SelectCar ends by asking WasClicked
    // for the badges; this press then already turns the badge off.
    if (IsNewCar && !WasClicked()) PrefsStore::SetInt(ClickedKey(CarName), 1);
    if (CarSelectScroll::Instance) CarSelectScroll::Instance->SelectCar(*this);
}

void CarSelectItem::SelectFirstCar() {
    if (FirstCarChoose::Instance) FirstCarChoose::Instance->SelectCar(this);
}

// `frame` is one of the three members; it is switched on and the others off, so states never
// overlap.
void CarSelectItem::ShowFrame(const Ref<GameObject>& frame, float scale) {
    SetActive(ChosenSprite, frame == ChosenSprite);
    SetActive(UnchosenSprite, frame == UnchosenSprite);
    SetActive(BlockedSprite, frame == BlockedSprite);
    transform().localScale = Vector3{scale, scale, 1};
}

// Also hides the lock. To show a locked car as chosen, call ShowLock afterwards, as
// CarSelectScroll does.
void CarSelectItem::SetChosenSprite() {
    HideLock();
    ShowFrame(ChosenSprite, 1.05f);
}

void CarSelectItem::SetUnchosenSprite() {
    HideLock();
    ShowFrame(UnchosenSprite, 1);
}

void CarSelectItem::SetBlockedSprite() {
    ShowLock();
    ShowFrame(BlockedSprite, 1);
}

void CarSelectItem::ShowLock() { SetActive(Lock, true); }
void CarSelectItem::HideLock() { SetActive(Lock, false); }
void CarSelectItem::TurnOnNewBadge() { SetActive(NewBadge, true); }
void CarSelectItem::TurnOffNewBadge() { SetActive(NewBadge, false); }

void CarSelectItem::Describe(ComponentClass<CarSelectItem>& c) {
    // carNum is not among the fields, since the list numbers its items when it is enabled.
    c.Field("CarName", &CarSelectItem::CarName)
        .Field("IsNewCar", &CarSelectItem::IsNewCar)
        .Field("carImage", &CarSelectItem::carImage)
        .Field("carLabel", &CarSelectItem::carLabel)
        .Field("ChosenSprite", &CarSelectItem::ChosenSprite)
        .Field("UnchosenSprite", &CarSelectItem::UnchosenSprite)
        .Field("BlockedSprite", &CarSelectItem::BlockedSprite)
        .Field("Lock", &CarSelectItem::Lock)
        .Field("NewBadge", &CarSelectItem::NewBadge)
        .Operation("SelectCar", &CarSelectItem::SelectCar)
        .Operation("SelectFirstCar", &CarSelectItem::SelectFirstCar);
}

}  // namespace crumple
