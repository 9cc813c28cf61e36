#pragma once
// The game's reference clock for time-gated features. The time is the device's own UTC
// clock, taken when GetUtcTimeAsync runs.
#include <chrono>
#include <functional>

#include "platform/engine.h"

namespace crumple {

class TimeManager : public Component {
public:
    using Clock = std::chrono::system_clock;

    // Created on first use: an object "TimeManager" that survives scene loads.
    static TimeManager& Instance();
    // The start time plus the real time since the app started.
    static Clock::time_point UtcNow();

    void GetUtcTimeAsync(std::function<void()> success, std::function<void()> fail);
    bool serverTimeSet() const { return serverTimeSet_; }
    void setServerTimeSet(bool value) { serverTimeSet_ = value; }

    void OnDestroy() override;

private:
    static Clock::time_point& UtcStartTime();
    static inline TimeManager* instance = nullptr;
    static inline GameObject* go = nullptr;
    bool serverTimeSet_ = false;
};

}  // namespace crumple
