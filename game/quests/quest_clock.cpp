/*
 * Converts the quests' time stamps to and from stored text and measures the waits from them.
 * Callers get a stamp from ReadOrStartNow and pass it with the current time to the readiness
 * checks or to SecondsLeft.
 */
#include "game/quests/quest_clock.h"

#include <charconv>
#include <string>

#include "game/progression/game_constants.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple::quest_clock {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// Ticks from 1 January 0001 to 1 January 1970.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t WholeSecondsSince(TimePoint saved, TimePoint now) {
    // The cast rounds toward zero, so 1799.9 seconds count as 1799; the result is negative when
    // saved lies after now.
    return std::chrono::duration_cast<std::chrono::seconds>(now - saved).count();
}

}  // namespace

std::int64_t ToTicks(TimePoint when) {
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(when.time_since_epoch()).count();
}

TimePoint FromTicks(std::int64_t ticks) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(ticks - kUnixEpochTicks)));
}

std::optional<TimePoint> Read(std::string_view key) {
    if (!PrefsStore::HasKey(key)) return std::nullopt;
    std::string text = PrefsStore::GetString(key);
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // from_chars stops at the first non-digit, so the end is checked too; "123abc" would otherwise
    // be read as 123.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) {
        Log::Warning("[quests] stored \"" + std::string(key) + "\" is not a time stamp: \"" + text + "\"");
        return std::nullopt;
    }
    return FromTicks(ticks);
}

void Write(std::string_view key, TimePoint when) { PrefsStore::SetString(key, std::to_string(ToTicks(when))); }

TimePoint ReadOrStartNow(std::string_view key) {
    // An unreadable stamp is treated like an absent one: it is overwritten and the wait starts
    // afresh.
    if (std::optional<TimePoint> stored = Read(key)) return *stored;
    TimePoint now = TimeManager::UtcNow();
    Write(key, now);
    return now;
}

bool FreeMoneyReady(TimePoint saved, TimePoint now) {
    std::int64_t wait = std::chrono::seconds(GameConstants::freemoneyTimeToPass).count();
    // With a wait of 1800 seconds, 1799 / 1800 is 0 and not ready, while 1800 gives 1 and -1800
    // gives -1, both ready.
    return WholeSecondsSince(saved, now) / wait != 0;
}

bool NewQuestsDue(TimePoint saved, TimePoint now) {
    std::int64_t wait = std::chrono::seconds(GameConstants::newQuestsTimeToPass).count();
    return WholeSecondsSince(saved, now) / wait > 0;
}

std::int64_t SecondsLeft(TimePoint saved, TimePoint now, std::chrono::seconds wait) {
    // A stamp one hour ahead of now leaves the full wait plus an hour, since only the lower end is
    // limited.
    std::int64_t left = wait.count() - WholeSecondsSince(saved, now);
    return left > 0 ? left : 0;
}

}  // namespace crumple::quest_clock
