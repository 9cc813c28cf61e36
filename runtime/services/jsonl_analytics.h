#pragma once
// Analytics events as JSON lines in a file of the data folder (or nowhere).
#include <fstream>
#include <string>

#include "platform/analytics.h"

namespace crumple {

class JsonlAnalytics : public AnalyticsService {
public:
    explicit JsonlAnalytics(const std::string& file = "");
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
    void SetDebugLogging(bool on) override { debug_ = on; }

private:
    std::ofstream out_;
    bool debug_ = false;
};

}  // namespace crumple
