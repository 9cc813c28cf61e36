#pragma once
// The ad mediation service as the game drives it. The embedded backend keeps the settings
// the game hands over and pays rewarded requests at once; banners and interstitials come
// with the advertising work.
#include <functional>
#include <string>

namespace crumple {

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize() = 0;
    virtual void SetInterstitialInterval(int seconds) = 0;
    virtual void SetBannerRefreshInterval(int seconds) = 0;
    virtual void SetReturnAdsEnabled(bool enabled) = 0;
    // Asks for a rewarded ad. onReward runs on the main thread, in a later frame, only when
    // the ad was watched to the end; an ad skipped, failed or not filled pays nothing and
    // calls nothing. The placement names the screen that asked, for the logs and reports.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onReward) = 0;
};

}  // namespace crumple
