/*
 * Shows one calendar day and pays its reward. Initialize clears the card and hands over to
 * Refresh, which the popup calls again whenever the day or the wait changes. CollectReward checks
 * against the calendar, moves it on and then pays; for a money day it offers CollectX2, which pays
 * the same sum again through CompleteMethod after an ad. The two private flags keep that second
 * payment to one.
 */
#include "game/garage/daily_reward_item.h"

#include <algorithm>

#include "game/garage/daily_reward_calendar.h"
#include "game/garage/garage_canvas.h"
#include "game/modes/top_bar.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/services.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void DailyRewardItem::Initialize(int currentDay, bool timeExpired) {
    // Refresh hides neither the checkmark nor the frame, so they have to be cleared first.
    Reset();
    if (DayNumText) DayNumText->text = FormatPositional(Services::localization().Get("day"), {std::to_string(DayNum)});
    if (CanBeCollectedX2 && MoneyRewardValueText) MoneyRewardValueText->text = RoundedText(MoneyRewardValue);
    Refresh(currentDay, timeExpired);
}

void DailyRewardItem::Reset() {
    SetActive(CollectedCheckmark, false);
    SetActive(CollectedFrame, false);
    SetActive(CollectButton, false);
    SetActive(CollectX2Button, false);
}

// With 3 days collected, cards 1 to 3 show as collected, card 4 gets its button if the wait has
// passed, and card 5 onwards stay as they are.
void DailyRewardItem::Refresh(int currentDay, bool timeExpired) {
    if (DayNum <= currentDay) SetCollectedState();
    if (DayNum == currentDay + 1) SetActive(CollectButton, timeExpired);
}

void DailyRewardItem::SetCollectedState() {
    SetActive(CollectedCheckmark, true);
    SetActive(CollectedFrame, true);
    if (BackgroundImage) BackgroundImage->color = BackgroundCollectedColor;
}

// Taken only as the calendar's next day and once its wait has passed, so a stale or doubled
// tap pays nothing.
void DailyRewardItem::CollectReward() {
    // Hidden before the checks, so a refused tap hides it too; the popup's next refresh brings it
    // back if the day is due.
    SetActive(CollectButton, false);
    if (DayNum != DailyRewardCalendar::CurrentDay() + 1 || !DailyRewardCalendar::TimeExpired()) return;
    // The calendar moves on before anything is paid, so a second tap fails the check above. This
    // call also refreshes the popup's cards.
    DailyRewardCalendar::CollectDay();
    // A second count, kept in the game data; the popup reads this one to tell that all days are
    // taken.
    GameData::setDalyRewardDayCollected(DayNum);
    collected_ = true;
    SetCollectedState();
    if (CanBeCollectedX2) {
        GameData::setMoney(GameData::Money() + MoneyRewardValue);
        GameData::Save(false);
        SetActive(CollectX2Button, true);
        TopBar::UpdateTopBar();
    } else {
        GameData::UnlockCar(CarRewardValue);
        GameData::Save(true);
        if (GarageCanvas::Instance) GarageCanvas::Instance->UpdateCarOwnedCountText();
    }
}

// Only a money day just collected, and only once.
void DailyRewardItem::CollectX2() {
    if (!collected_ || doubled_ || !CanBeCollectedX2) return;
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The card may be gone by the time the ad ends, so the callback holds a reference it can test
    // instead of a bare pointer.
    Ref<DailyRewardItem> self(this);
    AdController::ShowRewarded("[DailyRewardItem].CollectX2() day: " + std::to_string(DayNum), [self] {
        if (self) self->CompleteMethod();
    });
}

void DailyRewardItem::CompleteMethod() {
    SetActive(CollectX2Button, false);
    // Checked again because the ad ends later than the tap, and a second ad may have been started
    // meanwhile. The flag is set before the money is added: a day worth 500 brings 500 when
    // collected and 500 here, never a third 500.
    if (!collected_ || doubled_ || !CanBeCollectedX2) return;
    doubled_ = true;
    GameData::setMoney(GameData::Money() + MoneyRewardValue);
    GameData::Save(false);
    TopBar::UpdateTopBar();
}

void DailyRewardItem::Describe(ComponentClass<DailyRewardItem>& c) {
    c.Setter("DayNum", "day 1..14",
             [](DailyRewardItem& d, const FieldValue& v) {
                 int day = v.Int();
                 // A day outside the calendar could never match the count and its card would never
                 // be collectable, so it is refused when the field is set.
                 if (day < 1 || day > DailyRewardCalendar::TotalDays) throw FieldError(std::to_string(day) + " is not a day 1..14");
                 d.DayNum = day;
             })
        .Field("DayNumText", &DailyRewardItem::DayNumText)
        .Field("CanBeCollectedX2", &DailyRewardItem::CanBeCollectedX2)
        .Field("MoneyRewardValue", &DailyRewardItem::MoneyRewardValue)
        .Field("MoneyRewardValueText", &DailyRewardItem::MoneyRewardValueText)
        .Setter("CarRewardValue", "car name",
                [](DailyRewardItem& d, const FieldValue& v) {
                    std::string car = v.String();
                    // The name is compared with the car list when it is set, so a misspelt reward
                    // fails then and not when the player collects it.
                    bool known = std::any_of(GameConstants::Cars.begin(), GameConstants::Cars.end(),
                                             [&](const GameConstants::CarConstants& c) { return c.carName == car; });
                    if (!known) throw FieldError("\"" + car + "\" is not a car of the game");
                    d.CarRewardValue = car;
                })
        .Field("CollectedCheckmark", &DailyRewardItem::CollectedCheckmark)
        .Field("CollectedFrame", &DailyRewardItem::CollectedFrame)
        .Field("BackgroundImage", &DailyRewardItem::BackgroundImage)
        .Field("BackgroundCollectedColor", &DailyRewardItem::BackgroundCollectedColor)
        .Field("CollectButton", &DailyRewardItem::CollectButton)
        .Field("CollectX2Button", &DailyRewardItem::CollectX2Button)
        .Operation("CollectReward", &DailyRewardItem::CollectReward)
        .Operation("CollectX2", &DailyRewardItem::CollectX2);
}

}  // namespace crumple
