/*
 * Looks through the recorded analytics events by name, so a test can count them, take the latest
 * or read a parameter as text.
 */
#include "tests/support/recording_services.h"

#include <algorithm>

namespace crumple::test {

std::string RecordingAnalytics::Event::Text(const std::string& param) const {
    for (const auto& p : params) {
        if (p.name != param) continue;
        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (auto* i = std::get_if<std::int64_t>(&p.value)) return std::to_string(*i);
        // Doubles come out with six decimals, so 0.5 reads "0.500000".
        return std::to_string(std::get<double>(p.value));
    }
    return "<absent>";
}

int RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

// The pointer leads into the events vector, so logging another event can invalidate it.
const RecordingAnalytics::Event* RecordingAnalytics::Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

}  // namespace crumple::test
