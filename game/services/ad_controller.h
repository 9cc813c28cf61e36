#pragma once
// The game's one door to the ad service. It lives for the whole run (an object of the loading
// scene kept across loads), counts the ads opened, reports each opening to analytics and pays
// a rewarded ad's reward only when the service says it was watched to the end.
#include <functional>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"

namespace crumple {

class AdController : public Component {
public:
    static inline AdController* Instance = nullptr;

    int rewardedAdsShown = 0;
    int interstitialAdsShown = 0;
    int appreturnAdShown = 0;
    std::string adPlaceShown;
    std::function<void()> RewardOnSuccess;

    void Awake() override { DontDestroyOnLoad(&gameObject()); }

    // Starts the service (once, from the scene loader) with return-to-app ads off.
    static void Init();
    static void ShowBanner();
    static void HideBanner();
    static void EnableReturnAds();
    static void DisableReturnAds();
    static void SkipNextReturnAd();
    // An interstitial now if the service has one; gameplay asks through InterstitialTimer.
    static void ShowInterstitial(const std::string& adPlace);
    // A rewarded ad for the control named by adPlace. Without network the no-internet popup
    // instead; with no ad ready, or one already up, nothing happens. success runs only when
    // the ad was watched to the end. True when an ad was opened.
    static bool ShowRewarded(const std::string& adPlace, std::function<void()> success);

    // The service's callbacks.
    void RewardedSuccessful();
    void RewardedClosed();
    void AppReturnAdShown();
    void OnAdOpening(AdFormat format, const AdImpression& impression);

    // "Begin impression interstitial ads with an average cost of 4.5 CPM from ...".
    static std::string ImpressionLine(const std::string& adType, const AdImpression& impression);

private:
    bool rewardedUp_ = false;  // from the request until the video is closed: one at a time
};

}  // namespace crumple
