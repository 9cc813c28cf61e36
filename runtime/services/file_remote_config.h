#pragma once
// Remote settings from files: defaults from data/remote_config.json, and what a fetch finds
// in the overrides file of the data folder. A fetched value of the wrong kind (text or 1e308
// where a whole number is read) is ignored with a log line, and the default is kept. A test can make fetches fail, or never answer,
// and give them latency.
#include <map>
#include <string>

#include "platform/remote_config.h"

namespace crumple {

class FileRemoteConfig : public RemoteConfig {
public:
    enum class Mode { Normal, FetchFails, NeverAnswers };
    struct Options {
        std::string defaultsFile;   // may be empty
        std::string overridesFile;  // may be empty or absent on disk
        Mode mode = Mode::Normal;
        double latencySeconds = 0;  // real time before a fetch answers
    };

    explicit FileRemoteConfig(Options options);

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchResult)> done) override;
    void ActivateAsync(std::function<void(bool activated)> done) override;
    LastFetchStatus lastFetchStatus() const override { return status_; }
    std::chrono::system_clock::time_point lastFetchTime() const override { return fetchTime_; }

    bool GetBool(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;  // values kept as JSON text
    static bool ReadFile(const std::string& file, Values& into, std::string& error);
    const std::string* Find(std::string_view key) const;
    // The fetched value of `key` when `convert` takes it, else (logged) the default's; 0,
    // false or "" when neither has the key.
    template <typename T, typename Convert>
    T Typed(std::string_view key, Convert convert, const char* rule) const;

    Options options_;
    Values defaults_;
    Values fetched_;
    Values active_;
    LastFetchStatus status_ = LastFetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime_{};
};

}  // namespace crumple
