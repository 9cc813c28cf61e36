#pragma once
// The embedded ad network: a simulation that serves the game's own house ads on screen
// (HouseAdScreen) and never talks to an outside service. What it answers is chosen by the
// remote settings, so a test or a player can try every path:
//   "SimulatedAdsBanner", "SimulatedAdsInterstitial", "SimulatedAdsRewarded",
//   "SimulatedAdsAppReturn": "fill" (an ad is ready), "fail" (no fill) or "no-network" (the
//   network cannot be reached); anything else counts as "fill", with a log line;
//   "SimulatedAdsSeconds": how long a full-screen ad runs (5 when unset or out of 1..60).
// Without network on the device nothing loads at all.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/listeners.h"

namespace crumple {

class HouseAdScreen;

class SimulatedAds : public AdsService {
public:
    enum class Outcome { Fill, Fail, NoNetwork };
    // watchAtOnce: every full-screen ad is watched to its end as soon as it opens, with
    // nothing on the screen; for tests of the screens that ask for ads, not of the ads.
    explicit SimulatedAds(bool watchAtOnce = false);
    ~SimulatedAds() override;

    void Initialize(const AdsSettings& settings, AdsCallbacks callbacks) override;
    void SetInterstitialInterval(int seconds) override;
    void SetBannerRefreshInterval(int seconds) override;
    void ShowBanner() override;
    void HideBanner() override;
    void SetReturnAdsEnabled(bool enabled) override;
    void SkipNextReturnAd() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    bool IsRewardedReady() override;
    void ShowRewarded(const std::string& placement) override;

    void setWatchAtOnce(bool on) { watchAtOnce_ = on; }
    // The close button of the ad on screen, as a player presses it; false when none is open
    // or it cannot be closed yet.
    bool CloseAd();
    bool adOnScreen() const;
    bool bannerOnScreen() const;

    bool initialized() const { return initialized_; }
    const AdsSettings& settings() const { return settings_; }
    int interstitialInterval() const { return interstitialInterval_; }
    int bannerRefreshInterval() const { return bannerRefreshInterval_; }
    bool returnAdsEnabled() const { return returnAdsEnabled_; }
    int rewardedShown() const { return rewardedShown_; }
    int interstitialsShown() const { return interstitialsShown_; }
    int appReturnsShown() const { return appReturnsShown_; }
    const std::string& lastRewardedPlacement() const { return lastRewardedPlacement_; }

private:
    static Outcome OutcomeOf(const char* key);
    bool Ready(const char* key) const;
    HouseAdScreen* Screen();
    float AdSeconds() const;
    void Open(AdFormat format);
    void OnFocusRegained();
    // Work for the next frame, dropped if this service is gone by then.
    void Later(std::function<void()> work);

    bool watchAtOnce_;
    AdsSettings settings_;
    AdsCallbacks callbacks_;
    Ref<HouseAdScreen> screen_;
    Listeners<>::Handle focusHandle_ = 0;
    bool initialized_ = false;
    int interstitialInterval_ = 0;
    int bannerRefreshInterval_ = 0;
    bool returnAdsEnabled_ = true;
    bool skipNextReturnAd_ = false;
    std::size_t creative_ = 0;  // the next creative to serve
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    int rewardedShown_ = 0;
    int interstitialsShown_ = 0;
    int appReturnsShown_ = 0;
    std::string lastRewardedPlacement_;
};

}  // namespace crumple
