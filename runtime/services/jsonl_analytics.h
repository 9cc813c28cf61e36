#pragma once
// Analytics events as JSON lines in a file of the data folder (or nowhere): one event a line,
// {"time": "2026-05-01T12:00:00.250Z", "session": "...", "event": "ShowAd", "params": {...}},
// the session a random id drawn once per run, so the lines of one play can be told apart.
#include <fstream>
#include <string>

#include "platform/analytics.h"

namespace crumple {

class JsonlAnalytics : public AnalyticsService {
public:
    explicit JsonlAnalytics(const std::string& file = "");
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
    void SetDebugLogging(bool on) override { debug_ = on; }
    const std::string& session() const { return session_; }

private:
    std::ofstream out_;
    std::string session_;
    bool debug_ = false;
};

}  // namespace crumple
