#pragma once
// The embedded ad backend: keeps what the game sets and logs it. It shows no ads yet.
#include "platform/ads.h"

namespace crumple {

class LocalAds : public AdsService {
public:
    void Initialize() override;
    void SetInterstitialInterval(int seconds) override;
    void SetBannerRefreshInterval(int seconds) override;
    void SetReturnAdsEnabled(bool enabled) override;

    bool initialized() const { return initialized_; }
    int interstitialInterval() const { return interstitialInterval_; }
    int bannerRefreshInterval() const { return bannerRefreshInterval_; }
    bool returnAdsEnabled() const { return returnAdsEnabled_; }

private:
    bool initialized_ = false;
    int interstitialInterval_ = 0;
    int bannerRefreshInterval_ = 0;
    bool returnAdsEnabled_ = true;
};

}  // namespace crumple
