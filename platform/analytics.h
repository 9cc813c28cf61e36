/*
 * An interface through which callers log events without depending on the backend that receives
 * them.
 */
#pragma once
// Named events with typed parameters.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace crumple {

struct AnalyticsParam {
    std::string name;
    // Exactly one alternative is held, so an implementation must handle all three.
    std::variant<std::int64_t, double, std::string> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;
    virtual void SetDebugLogging(bool on) = 0;
};

}  // namespace crumple
