#pragma once
// The ad mediation service as the game drives it. The embedded backend keeps the settings
// the game hands over; showing ads comes with the advertising work.
namespace crumple {

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize() = 0;
    virtual void SetInterstitialInterval(int seconds) = 0;
    virtual void SetBannerRefreshInterval(int seconds) = 0;
    virtual void SetReturnAdsEnabled(bool enabled) = 0;
};

}  // namespace crumple
