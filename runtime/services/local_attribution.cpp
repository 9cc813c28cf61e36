#include "runtime/services/local_attribution.h"

#include <algorithm>
#include <cctype>

#include "build_info.h"
#include "platform/log.h"

namespace crumple {
namespace {

bool WellFormedKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isdigit(c) || std::isupper(c);
           });
}

}  // namespace

LocalAttribution::LocalAttribution(std::string sdkKey)
    : key_(sdkKey.empty() ? CRUMPLE_ATTRIBUTION_KEY : std::move(sdkKey)) {
    if (!WellFormedKey(key_)) {
        Log::Warning("attribution: the build's key is not 32 upper-case letters and digits; sessions are not reported");
    }
}

void LocalAttribution::OptIn() { optedIn_ = true; }

void LocalAttribution::Connect() {
    if (!optedIn_ || !WellFormedKey(key_)) return;
    ++sessions_;
    // The key stays out of the log but for its first letters, enough to tell builds apart.
    Log::Info("attribution: session " + std::to_string(sessions_) + " reported (key " + key_.substr(0, 4) + "...)");
}

}  // namespace crumple
