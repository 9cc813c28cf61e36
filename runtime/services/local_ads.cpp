#include "runtime/services/local_ads.h"

#include <string>

#include "platform/log.h"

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

}  // namespace crumple
