#pragma once
// The embedded ad backend: keeps what the game sets and logs it. It shows no ads; a rewarded
// request counts as watched and pays in the next frame (through MainThread::Post).
#include <functional>
#include <string>

#include "platform/ads.h"

namespace crumple {

class LocalAds : public AdsService {
public:
    void Initialize() override;
    void SetInterstitialInterval(int seconds) override;
    void SetBannerRefreshInterval(int seconds) override;
    void SetReturnAdsEnabled(bool enabled) override;
    void ShowRewarded(const std::string& placement, std::function<void()> onReward) override;

    bool initialized() const { return initialized_; }
    int interstitialInterval() const { return interstitialInterval_; }
    int bannerRefreshInterval() const { return bannerRefreshInterval_; }
    bool returnAdsEnabled() const { return returnAdsEnabled_; }
    int rewardedShown() const { return rewardedShown_; }
    const std::string& lastRewardedPlacement() const { return lastRewardedPlacement_; }

private:
    bool initialized_ = false;
    int interstitialInterval_ = 0;
    int bannerRefreshInterval_ = 0;
    bool returnAdsEnabled_ = true;
    int rewardedShown_ = 0;
    std::string lastRewardedPlacement_;
};

}  // namespace crumple
