#pragma once
// The game's side of advertising: it starts the ad service, switches return-to-app ads and
// asks for rewarded ads.
#include <functional>
#include <string>

namespace crumple {

class AdController {
public:
    static void Init();
    static void EnableReturnAds();
    static void DisableReturnAds();
    // A rewarded ad for the control named by placement: without network the no-internet popup
    // instead (and false); onReward runs only when the ad was watched to the end.
    static bool ShowRewarded(const std::string& placement, std::function<void()> onReward);
};

}  // namespace crumple
