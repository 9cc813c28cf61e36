#pragma once
// The ad mediation service as the game drives it: a banner, interstitials, rewarded videos
// and return-to-app ads. The embedded backend is a simulated network that shows the game's
// own house ads (runtime/services/simulated_ads.h).
#include <functional>
#include <string>

namespace crumple {

enum class AdFormat { Interstitial, Rewarded, AppReturn };

// What the network says about an ad it is opening.
struct AdImpression {
    enum class Price { Average, Floor, Undisclosed };  // a bid's average, a floor, or not told
    std::string network;
    double cpm = 0;
    Price price = Price::Average;
    int depth = 1;  // how far down the waterfall the ad was found
};

// The settings the game starts the service with.
struct AdsSettings {
    bool optimalLoading = true;  // false: load for the highest performance (a small device)
    bool userConsent = true;
    bool optedOutOfSale = true;
    bool childAudience = false;
    bool testAds = false;
    bool trackingAuthorized = false;
};

// What the service calls back, always on the main thread and never inside the call that
// asked for the ad.
struct AdsCallbacks {
    std::function<void(AdFormat, const AdImpression&)> opening;
    std::function<void()> rewardedCompleted;  // watched to the end: pay the reward
    std::function<void()> rewardedClosed;     // gone from the screen, paid or not
    std::function<void()> appReturnShown;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize(const AdsSettings& settings, AdsCallbacks callbacks) = 0;
    virtual void SetInterstitialInterval(int seconds) = 0;
    virtual void SetBannerRefreshInterval(int seconds) = 0;

    // The banner at the bottom centre of the screen.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // Return-to-app ads open when the window gets the focus back while they are enabled.
    virtual void SetReturnAdsEnabled(bool enabled) = 0;
    virtual void SkipNextReturnAd() = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedReady() = 0;
    // Opens a rewarded video; rewardedCompleted follows only when it was watched to the end.
    // The placement names the screen that asked, for the service's own log.
    virtual void ShowRewarded(const std::string& placement) = 0;
};

}  // namespace crumple
