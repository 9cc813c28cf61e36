#pragma once
// The 14-day reward calendar on the trusted clock (TimeManager::UtcNow). It keeps how many
// days were collected and when the last one was; the next day is due a full wait (24 h) after
// that. A missed day loses nothing: the calendar waits at the next day until it is taken.
// A clock set back before the last collection counts from now, so the wait is never longer
// than one wait. It shows its popup (template "Garage/DailyRewardPopup", a canvas of its
// own above the garage's) and hears when a day was collected.
#include <chrono>
#include <string>

namespace crumple {

class DailyRewardPopup;

class DailyRewardCalendar {
public:
    static constexpr const char* DayKey = "DailyRewardCalendarDay";
    static constexpr const char* LastCollectedKey = "DailyRewardCalendarLastCollected";  // 100-ns ticks, as text
    static constexpr const char* PopupTemplate = "Garage/DailyRewardPopup";
    static constexpr int TotalDays = 14;
    static constexpr std::chrono::hours Wait{24};

    // Days collected so far (0 .. 14).
    static int CurrentDay();
    // The next day may be collected: the first day at once, later ones a wait after the last.
    static bool TimeExpired();
    // What is left of the wait in whole seconds, "HH:MM:SS"; "00:00:00" once it has passed.
    static std::string RemainingTimeText();
    // Counts the next day collected now, restarts the wait and refreshes a shown popup.
    static void CollectDay();

    // Opens the calendar's popup (once: a popup already up stays).
    static DailyRewardPopup* Show();
    // The garage's entry: once a session, when a reward is due and not all days are taken.
    static void ShowSessionFirstDailyRewardPopup();

private:
    static std::chrono::system_clock::duration Left();
};

}  // namespace crumple
