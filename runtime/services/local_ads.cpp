/*
 * Stores each setting for the getters to report and logs it; no call depends on Initialize having
 * come first.
 */
#include "runtime/services/local_ads.h"

#include <string>

#include "platform/log.h"
#include "platform/main_thread.h"

namespace crumple {

void LocalAds::Initialize() {
    initialized_ = true;
    Log::Info("ads: local backend ready (no ads are shown)");
}

void LocalAds::SetInterstitialInterval(int seconds) {
    interstitialInterval_ = seconds;
    Log::Debug("ads: interstitial interval " + std::to_string(seconds) + " s");
}

void LocalAds::SetBannerRefreshInterval(int seconds) {
    bannerRefreshInterval_ = seconds;
    Log::Debug("ads: banner refresh " + std::to_string(seconds) + " s");
}

void LocalAds::SetReturnAdsEnabled(bool enabled) {
    returnAdsEnabled_ = enabled;
    Log::Debug(std::string("ads: return-to-app ads ") + (enabled ? "on" : "off"));
}

// The counter and the last placement change at once, even without a callback; the reward itself
// waits in the main thread's queue. The callback is moved there, so it is handed over exactly once
// per request.
void LocalAds::ShowRewarded(const std::string& placement, std::function<void()> onReward) {
    ++rewardedShown_;
    lastRewardedPlacement_ = placement;
    Log::Info("ads: rewarded " + placement + " counted as watched (local backend)");
    // Like a real network, the reward never arrives inside the call that asked for it.
    if (onReward) MainThread::Post(std::move(onReward));
}

}  // namespace crumple
