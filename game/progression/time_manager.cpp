/*
 * Derives the current UTC time from one stored start time plus the engine's real time since
 * start-up. The start time is set on first use and replaced in GetUtcTimeAsync; between the two, a
 * change to the device clock does not move UtcNow.
 */
#include "game/progression/time_manager.h"

#include "platform/log.h"
#include "platform/time_format.h"

namespace crumple {
// The UTC time at which the app started, so that UtcNow reads the present however long
// after start-up the clock was set.
static TimeManager::Clock::time_point StartFromNow() {
    // At 12:00:00 with 90 seconds elapsed the start is 11:58:30, and UtcNow adds the elapsed time
    // back.
    return TimeManager::Clock::now() -
           std::chrono::duration_cast<TimeManager::Clock::duration>(
               std::chrono::duration<double>(Time::realtimeSinceStartup()));
}

TimeManager::Clock::time_point& TimeManager::UtcStartTime() {
    static Clock::time_point start = StartFromNow();
    return start;
}

TimeManager& TimeManager::Instance() {
    if (!instance) {
        go = GameObject::Create("TimeManager");
        DontDestroyOnLoad(go);
        instance = go->AddComponent<TimeManager>();
    }
    return *instance;
}

void TimeManager::OnDestroy() {
    // Destroying some other TimeManager must leave the live one registered. Once the live one is
    // gone, the next Instance call builds a new object.
    if (instance == this) {
        instance = nullptr;
        go = nullptr;
    }
}

TimeManager::Clock::time_point TimeManager::UtcNow() {
    auto since = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Time::realtimeSinceStartup()));
    return UtcStartTime() + since;
}

void TimeManager::GetUtcTimeAsync(std::function<void()> success, std::function<void()> /*fail*/) {
    try {
        UtcStartTime() = StartFromNow();
        serverTimeSet_ = true;
        Log::Info("[TimeManager].GetUtcTimeAsync() success; _utcStartTime:" + FormatUtc(UtcStartTime(), "%m/%d/%Y %H:%M:%S"));
        if (success) success();
    } catch (const std::exception& e) {
        Log::Debug(std::string("[TimeManager].GetUtcTimeAsync() ended: ") + e.what());
    }
}

}  // namespace crumple
