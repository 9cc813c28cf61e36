#pragma once
// Test doubles for the service interfaces: they keep what the game sent them.
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace crumple::test {

class RecordingAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
        std::string Text(const std::string& param) const;
    };
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override {
        events.push_back({std::string(name), params});
    }
    void SetDebugLogging(bool) override {}
    int Count(const std::string& name) const;
    const Event* Last(const std::string& name) const;

    std::vector<Event> events;
};

}  // namespace crumple::test
