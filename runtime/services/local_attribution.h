#pragma once
// The embedded attribution service: it keeps the build's key and counts the sessions the game
// reports, in the log. Nothing leaves the machine.
#include <string>

#include "platform/attribution.h"

namespace crumple {

class LocalAttribution : public AttributionService {
public:
    // The build's key (CRUMPLE_ATTRIBUTION_KEY) unless another is given.
    explicit LocalAttribution(std::string sdkKey = "");
    void OptIn() override;
    void Connect() override;

    bool optedIn() const { return optedIn_; }
    int sessions() const { return sessions_; }

private:
    std::string key_;
    bool optedIn_ = false;
    int sessions_ = 0;
};

}  // namespace crumple
