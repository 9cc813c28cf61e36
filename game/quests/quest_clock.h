#pragma once
// The quests' two time stamps, "FreemoneySavedTime" and "QuestsSavedTime", on the game's
// trusted clock (TimeManager::UtcNow), stored as the decimal text of a count of 100 ns ticks
// since 1 January of the year 1, and the two waits measured from them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/progression/time_manager.h"

namespace crumple::quest_clock {

using TimePoint = TimeManager::Clock::time_point;

std::int64_t ToTicks(TimePoint when);
TimePoint FromTicks(std::int64_t ticks);

// The stored stamp; nullopt when absent or not a number (logged).
std::optional<TimePoint> Read(std::string_view key);
void Write(std::string_view key, TimePoint when);
// The stored stamp, or now (then stored) when there is none.
TimePoint ReadOrStartNow(std::string_view key);

// Free money waits 30 minutes; a clock set back as far frees it too.
bool FreeMoneyReady(TimePoint saved, TimePoint now);
// A new daily set comes 24 hours after the last; a clock set back never brings it early.
bool NewQuestsDue(TimePoint saved, TimePoint now);
// Whole seconds left of a wait (0 when it is over).
std::int64_t SecondsLeft(TimePoint saved, TimePoint now, std::chrono::seconds wait);

}  // namespace crumple::quest_clock
