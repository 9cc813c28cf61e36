#include "runtime/services/jsonl_analytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace crumple {

JsonlAnalytics::JsonlAnalytics(const std::string& file) {
    if (file.empty()) return;
    out_.open(file, std::ios::app);
    if (!out_) Log::Warning("analytics: cannot write " + file + "; events are not kept");
}

void JsonlAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    nlohmann::json event;
    event["event"] = name;
    event["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    nlohmann::json& p = event["params"] = nlohmann::json::object();
    for (const AnalyticsParam& param : params) {
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    }
    std::string line = event.dump();
    if (debug_) Log::Debug("analytics: " + line);
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();
    }
}

}  // namespace crumple
