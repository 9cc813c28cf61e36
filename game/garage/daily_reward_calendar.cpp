/*
 * Keeps the calendar's whole state in two stored preferences, the day count and the time of the
 * last collection, and works out everything else from them on each call. Left is the base of both
 * TimeExpired and RemainingTimeText, and it may rewrite the stored time when the clock has gone
 * back. CollectDay does not check the wait itself, so its caller must ask TimeExpired first.
 */
#include "game/garage/daily_reward_calendar.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <cstdint>

#include "game/garage/daily_reward_popup.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/progression/time_manager.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

using Clock = TimeManager::Clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
// Ticks count from 0001-01-01; the clock's epoch is 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;

std::string TicksText(Clock::time_point t) {
    std::int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + kTicksAtUnixEpoch;
    return std::to_string(ticks);
}

// The last collection; none before the first one or when the stored text is not a count.
std::optional<Clock::time_point> LastCollected() {
    std::string text = PrefsStore::GetString(DailyRewardCalendar::LastCollectedKey);
    if (text.empty()) return std::nullopt;
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The number must fill the whole text, so "12x" is refused, and a count before 1970 is refused
    // too.
    if (error != std::errc{} || end != text.data() + text.size() || ticks < kTicksAtUnixEpoch) {
        Log::Warning(std::string(DailyRewardCalendar::LastCollectedKey) + ": \"" + text + "\" is not a time; the next day is due");
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(ticks - kTicksAtUnixEpoch)));
}

}  // namespace

// The clamp keeps a damaged stored count within the calendar.
int DailyRewardCalendar::CurrentDay() { return std::clamp(PrefsStore::GetInt(DayKey, 0), 0, TotalDays); }

Clock::duration DailyRewardCalendar::Left() {
    std::optional<Clock::time_point> last = LastCollected();
    if (!last) return Clock::duration::zero();
    Clock::time_point now = TimeManager::UtcNow();
    if (*last > now) {
        // The clock went back past the last collection: the wait starts over from now.
        PrefsStore::SetString(LastCollectedKey, TicksText(now));
        last = now;
    }
    // 23 hours after the last collection one hour is left; after 30 hours the difference is
    // negative and becomes zero. TimeExpired relies on that exact zero.
    return std::max(Clock::duration::zero(), *last + std::chrono::duration_cast<Clock::duration>(Wait) - now);
}

bool DailyRewardCalendar::TimeExpired() { return CurrentDay() < TotalDays && Left() == Clock::duration::zero(); }

std::string DailyRewardCalendar::RemainingTimeText() {
    // Part seconds are dropped, so the text can read "00:00:00" just before the day is due. 3725
    // seconds give "01:02:05".
    long long seconds = std::chrono::floor<std::chrono::seconds>(Left()).count();
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

void DailyRewardCalendar::CollectDay() {
    int day = std::min(CurrentDay() + 1, TotalDays);
    // Both values are stored before the popup is refreshed, so anything it reads from the calendar
    // is already the new state.
    PrefsStore::SetInt(DayKey, day);
    PrefsStore::SetString(LastCollectedKey, TicksText(TimeManager::UtcNow()));
    if (DailyRewardPopup::Instance) DailyRewardPopup::Instance->Refresh(day, false);
}

DailyRewardPopup* DailyRewardCalendar::Show() {
    // A popup that is closing does not count as up, so a new one may be opened beside it.
    if (DailyRewardPopup::Instance && !DailyRewardPopup::Instance->closing()) return DailyRewardPopup::Instance;
    GameObject* canvas = Assets::Instantiate(PopupTemplate);
    DailyRewardPopup* popup = canvas ? canvas->GetComponentInChildren<DailyRewardPopup>(true) : nullptr;
    if (!popup) {
        Log::Error(std::string(PopupTemplate) + ": no DailyRewardPopup in the template");
        // Without its popup the canvas is of no use and would stay on the screen.
        if (canvas) Destroy(canvas);
        return nullptr;
    }
    popup->Initialize(CurrentDay(), TimeExpired());
    return popup;
}

void DailyRewardCalendar::ShowSessionFirstDailyRewardPopup() {
    SessionData* session = SessionData::Instance;
    // Returning here leaves the session flag clear, so a later call in the same session can still
    // show the popup once the wait has passed.
    if ((session && session->DailyRewardWasShown) || !TimeExpired()) return;
    if (GameData::DalyRewardDayCollected() != TotalDays) Show();
    if (session) session->DailyRewardWasShown = true;
}

}  // namespace crumple
