/*
 * Plays the part of an ad network with house ads. The remote settings decide whether an ad counts
 * as ready, and Open then shows it on a lazily created HouseAdScreen, or plays it through with no
 * screen when watchAtOnce_ is set. Reports to the game go through the callbacks given to
 * Initialize: the opening reports are posted to the main thread, while the rewarded ones come from
 * the screen as the ad is watched and closed. Regaining application focus is a second way in,
 * which may open a return-to-app ad.
 */
#include "runtime/services/simulated_ads.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services.h"
#include "runtime/services/house_ad_pictures.h"
#include "runtime/services/house_ad_screen.h"

namespace crumple {
namespace {

constexpr const char* kBanner = "SimulatedAdsBanner";
constexpr const char* kInterstitial = "SimulatedAdsInterstitial";
constexpr const char* kRewarded = "SimulatedAdsRewarded";
constexpr const char* kAppReturn = "SimulatedAdsAppReturn";
constexpr const char* kNetwork = "crumple house ads";

const char* Name(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppReturn: return "return-to-app";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// House ads cost nothing; the figures are the simulation's, so the reports have a price and
// a depth to carry, one of each kind of price.
AdImpression ImpressionOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return {kNetwork, 4.5, AdImpression::Price::Average, 1};
        case AdFormat::Rewarded: return {kNetwork, 9.0, AdImpression::Price::Floor, 1};
        case AdFormat::AppReturn: return {kNetwork, 0, AdImpression::Price::Undisclosed, 2};
    }
    return {};
}

}  // namespace

SimulatedAds::SimulatedAds(bool watchAtOnce) : watchAtOnce_(watchAtOnce) {
    // The listener captures this, so the destructor has to remove it by the same handle; otherwise
    // a later focus change would call into a destroyed object.
    focusHandle_ = Application::focusRegained().Add([this] { OnFocusRegained(); });
}

SimulatedAds::~SimulatedAds() { Application::focusRegained().Remove(focusHandle_); }

void SimulatedAds::Initialize(const AdsSettings& settings, AdsCallbacks callbacks) {
    settings_ = settings;
    callbacks_ = std::move(callbacks);
    // Until this is set, Ready answers false for all formats, so banners and return-to-app ads
    // stay away.
    initialized_ = true;
    // The pictures are drawn now, while the game loads, rather than in the frame of the first ad.
    if (!watchAtOnce_) HouseAdCreatives();
    Log::Info(std::string("ads: simulated network with house ads ready (loading for ") +
              (settings.optimalLoading ? "the best fill" : "the highest performance") + ")");
}

void SimulatedAds::SetInterstitialInterval(int seconds) {
    interstitialInterval_ = seconds;
    Log::Debug("ads: interstitial interval " + std::to_string(seconds) + " s");
}

void SimulatedAds::SetBannerRefreshInterval(int seconds) {
    bannerRefreshInterval_ = seconds;
    // With no screen yet the interval is only remembered, and Screen() applies it on creation.
    if (screen_) screen_->bannerRefreshSeconds = static_cast<float>(seconds);
    Log::Debug("ads: banner refresh " + std::to_string(seconds) + " s");
}

// The device's reachability comes before the remote setting: offline, even "fill" gives NoNetwork.
// An unset setting reads as empty and counts as a fill without the warning.
SimulatedAds::Outcome SimulatedAds::OutcomeOf(const char* key) {
    if (Application::internetReachability() == NetworkReachability::NotReachable) return Outcome::NoNetwork;
    std::string value = Services::remoteConfig().GetString(key);
    if (value.empty() || value == "fill") return Outcome::Fill;
    if (value == "fail") return Outcome::Fail;
    if (value == "no-network") return Outcome::NoNetwork;
    Log::Warning(std::string("ads: remote setting \"") + key + "\" is \"" + value +
                 "\", not fill, fail or no-network; serving ads");
    return Outcome::Fill;
}

// An open full-screen ad makes this false for banners too. The setting is read again on each call,
// so a changed remote value takes effect at the next question.
bool SimulatedAds::Ready(const char* key) const {
    if (!initialized_ || adOnScreen()) return false;
    switch (OutcomeOf(key)) {
        case Outcome::Fill: return true;
        case Outcome::Fail: Log::Info(std::string("ads: no fill (") + key + ")"); return false;
        case Outcome::NoNetwork: Log::Info(std::string("ads: the network cannot be reached (") + key + ")"); return false;
    }
    return false;
}

// May return null when the screen cannot be created, so callers check the result; the next call
// tries again.
HouseAdScreen* SimulatedAds::Screen() {
    if (!screen_) {
        screen_ = Ref<HouseAdScreen>(HouseAdScreen::Create());
        if (screen_) screen_->bannerRefreshSeconds = static_cast<float>(bannerRefreshInterval_);
    }
    return screen_.get();
}

float SimulatedAds::AdSeconds() const {
    double seconds = Services::remoteConfig().GetDouble("SimulatedAdsSeconds");
    // Both limits are allowed: 60 stays 60, while 0.5 or 61 gives 5.
    return seconds >= 1 && seconds <= 60 ? static_cast<float>(seconds) : 5.0f;
}

void SimulatedAds::ShowBanner() {
    if (!Ready(kBanner)) return;
    if (HouseAdScreen* screen = Screen()) screen->ShowBanner();
}

void SimulatedAds::HideBanner() {
    if (screen_) screen_->HideBanner();
}

void SimulatedAds::SetReturnAdsEnabled(bool enabled) {
    returnAdsEnabled_ = enabled;
    Log::Debug(std::string("ads: return-to-app ads ") + (enabled ? "on" : "off"));
}

// Lasts until the next return to the app that finds return ads enabled. A return while they are
// disabled leaves the flag set, because OnFocusRegained leaves before looking at it.
void SimulatedAds::SkipNextReturnAd() { skipNextReturnAd_ = true; }

bool SimulatedAds::IsInterstitialReady() { return Ready(kInterstitial); }
void SimulatedAds::ShowInterstitial() { Open(AdFormat::Interstitial); }
bool SimulatedAds::IsRewardedReady() { return Ready(kRewarded); }

void SimulatedAds::ShowRewarded(const std::string& placement) {
    lastRewardedPlacement_ = placement;
    Log::Info("ads: rewarded video for " + placement);
    Open(AdFormat::Rewarded);
}

void SimulatedAds::OnFocusRegained() {
    if (!returnAdsEnabled_) return;
    if (skipNextReturnAd_) {
        skipNextReturnAd_ = false;
        return;
    }
    if (Ready(kAppReturn)) Open(AdFormat::AppReturn);
}

void SimulatedAds::Later(std::function<void()> work) {
    // A weak reference does not prolong the service's life; it expires when alive_ is destroyed
    // along with the service, and the posted work is then skipped.
    std::weak_ptr<char> alive = alive_;
    MainThread::Post([alive, work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

// Refuses only when an ad is already open or the screen cannot be created. The remote setting is
// not consulted here; that is the job of the Ready checks made beforehand.
void SimulatedAds::Open(AdFormat format) {
    if (adOnScreen()) return;
    HouseAdScreen* screen = watchAtOnce_ ? nullptr : Screen();
    if (!watchAtOnce_ && !screen) return;
    // Counted only after the refusals above, so the totals hold ads that really opened.
    ++(format == AdFormat::Rewarded ? rewardedShown_ : format == AdFormat::AppReturn ? appReturnsShown_
                                                                                      : interstitialsShown_);
    // Serves the creatives in turn, shared by all formats: with three of them the indexes run 0,
    // 1, 2, 0. The list must not be empty, since its size is the divisor.
    const HouseAdCreative& creative = HouseAdCreatives()[creative_++ % HouseAdCreatives().size()];
    Log::Info(std::string("ads: ") + Name(format) + " house ad \"" + creative.title + "\"");
    bool rewarded = format == AdFormat::Rewarded;
    // The screen keeps the two callbacks below and could run them after this service is gone, so
    // they test alive before touching callbacks_. For other formats than rewarded they do nothing.
    std::weak_ptr<char> alive = alive_;
    auto watched = [this, alive, rewarded] {
        if (rewarded && !alive.expired() && callbacks_.rewardedCompleted) callbacks_.rewardedCompleted();
    };
    auto closed = [this, alive, rewarded] {
        if (rewarded && !alive.expired() && callbacks_.rewardedClosed) callbacks_.rewardedClosed();
    };
    if (!watchAtOnce_) {
        // The screen opens at once, so adOnScreen() can already refuse a second ad before the
        // posted opening report has run.
        screen->Open({format, AdSeconds(), watched, closed}, creative);
    }
    // Posted so that the caller of Show returns before its callbacks run. When ads are watched at
    // once the order is opening, completed, closed, the same sequence a fully watched rewarded ad
    // gives.
    Later([this, format, watched, closed] {
        if (callbacks_.opening) callbacks_.opening(format, ImpressionOf(format));
        if (format == AdFormat::AppReturn && callbacks_.appReturnShown) callbacks_.appReturnShown();
        if (!watchAtOnce_) return;
        watched();
        closed();
    });
}

bool SimulatedAds::CloseAd() { return screen_ && screen_->Close(); }
bool SimulatedAds::adOnScreen() const { return screen_ && screen_->isOpen(); }
bool SimulatedAds::bannerOnScreen() const { return screen_ && screen_->bannerShown(); }

}  // namespace crumple
