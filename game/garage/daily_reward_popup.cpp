/*
 * Spreads the calendar's state over the day cards and picks the header. Initialize must run first;
 * after it, Update calls RefreshText every 0.3 s or so until all days are collected. When the wait
 * runs out while the popup is open, RefreshText refreshes the cards, so the next day's button
 * appears.
 */
#include "game/garage/daily_reward_popup.h"

#include "game/garage/daily_reward_calendar.h"
#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"

namespace crumple {

void DailyRewardPopup::Initialize(int day, bool timeExpired) {
    for (const Ref<DailyRewardItem>& item : allDays) {
        if (item) item->Initialize(day, timeExpired);
    }
    // Set before RefreshText, which passes it on to the cards.
    currentDay = day;
    RefreshText();
    initialized = true;
}

void DailyRewardPopup::Update() {
    if (!initialized || allBonusesCollected) return;
    // Unscaled time keeps the countdown going while the game's time is slowed or stopped.
    currentTime += Time::unscaledDeltaTime();
    if (currentTime > refreshTime) {
        currentTime = 0;
        RefreshText();
    }
}

void DailyRewardPopup::ShowHeader(const Ref<GameObject>& shown) {
    for (const Ref<GameObject>* header : {&TimerGameObject, &BonusIsReadyGameObject, &AllBonusesCollected}) {
        // Switches on the header given and the other two off.
        if (*header) (*header)->SetActive(header->get() == shown.get());
    }
}

void DailyRewardPopup::RefreshText() {
    // With 14 days this is true from 14 on; the flag then stops the updates for good.
    if (GameData::DalyRewardDayCollected() > DailyRewardCalendar::TotalDays - 1) {
        allBonusesCollected = true;
        ShowHeader(AllBonusesCollected);
    } else if (DailyRewardCalendar::TimeExpired()) {
        ShowHeader(BonusIsReadyGameObject);
        Refresh(currentDay, true);
    } else {
        ShowHeader(TimerGameObject);
        if (TimerText) TimerText->text = DailyRewardCalendar::RemainingTimeText();
    }
}

void DailyRewardPopup::Refresh(int day, bool timeExpired) {
    currentDay = day;
    for (const Ref<DailyRewardItem>& item : allDays) {
        if (item) item->Refresh(day, timeExpired);
    }
}

void DailyRewardPopup::ClosePopup() {
    // Set before the destruction so that DailyRewardCalendar::Show no longer returns this popup.
    closing_ = true;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    Destroy(canvas ? &canvas->gameObject() : &gameObject());
}

void DailyRewardPopup::Describe(ComponentClass<DailyRewardPopup>& c) {
    c.Field("popup", &DailyRewardPopup::popup)
        .Field("TimerGameObject", &DailyRewardPopup::TimerGameObject)
        .Field("BonusIsReadyGameObject", &DailyRewardPopup::BonusIsReadyGameObject)
        .Field("AllBonusesCollected", &DailyRewardPopup::AllBonusesCollected)
        .Field("TimerText", &DailyRewardPopup::TimerText)
        .Field("allDays", &DailyRewardPopup::allDays)
        .Operation("ClosePopup", &DailyRewardPopup::ClosePopup);
}

}  // namespace crumple
