#include "runtime/services/jsonl_analytics.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/log.h"
#include "platform/time_format.h"

namespace crumple {
namespace {

// Not the game's seeded random source: two runs with one seed are still two sessions.
std::string NewSessionId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id;
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(device)];
    return id;
}

std::string Now() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(ms));
    return FormatUtc(now, "%Y-%m-%dT%H:%M:%S") + fraction;
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::string& file) : session_(NewSessionId()) {
    if (file.empty()) return;
    out_.open(file, std::ios::app);
    if (!out_) Log::Warning("analytics: cannot write " + file + "; events are not kept");
}

void JsonlAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    nlohmann::ordered_json event;
    event["time"] = Now();
    event["session"] = session_;
    event["event"] = name;
    nlohmann::ordered_json& p = event["params"] = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) {
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    }
    // Text from the game (a player's car name) cannot break the line: dump escapes it, and
    // invalid UTF-8 is replaced rather than thrown on.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (debug_) Log::Debug("analytics: " + line);
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();
    }
}

}  // namespace crumple
