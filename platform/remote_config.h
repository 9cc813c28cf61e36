#pragma once
// Remote settings: fetch (with a cache expiration), activate, last-fetch status and time,
// typed reads. Completion callbacks run on the main thread, after the call has returned.
// A key the service does not know reads as false, 0 or "".
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace crumple {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };

struct FetchResult {
    bool completed = true;  // the task ended (successfully or not)
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                            std::function<void(FetchResult)> done) = 0;
    virtual void ActivateAsync(std::function<void(bool activated)> done) = 0;
    virtual LastFetchStatus lastFetchStatus() const = 0;
    virtual std::chrono::system_clock::time_point lastFetchTime() const = 0;

    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
};

const char* ToString(LastFetchStatus status);

}  // namespace crumple
