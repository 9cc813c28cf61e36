/*
 * Stands between the game and the ad service. Init hands the service callbacks that lead back to
 * the one controller; the Show functions check readiness, note the place and ask for an ad. The
 * service then reports the opening, which is counted, logged and sent to analytics. For a rewarded
 * ad it also reports completion, which pays, and closing, which frees the slot for the next one.
 */
#include "game/services/ad_controller.h"

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/anaytics.h"
#include "game/services/interstitial_timer.h"
#include "game/services/no_internet_popup.h"
#include "game/services/video_is_loading_popup.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/services.h"

namespace crumple {
namespace {

// Only optimalLoading depends on the machine, through the RAM check; the other answers are
// constants.
AdsSettings SettingsForThisDevice() {
    AdsSettings settings;
    settings.optimalLoading = GameData::IsAboveRamThreshold();
    settings.userConsent = true;
    settings.optedOutOfSale = true;
    settings.childAudience = false;
    settings.testAds = false;
    // A desktop has no tracking authorisation to ask for: the answer is "not authorised".
    settings.trackingAuthorized = false;
    return settings;
}

}  // namespace

void AdController::Init() {
    if (!Instance) {
        Log::Warning("ads: no AdController in the loading scene; ads stay off");
        return;
    }
    // The service holds these callbacks for as long as it likes, so each one tests the Ref before
    // it calls the controller.
    Ref<AdController> self(Instance);
    AdsCallbacks callbacks;
    callbacks.rewardedCompleted = [self] {
        if (self) self->RewardedSuccessful();
    };
    callbacks.rewardedClosed = [self] {
        if (self) self->RewardedClosed();
    };
    callbacks.appReturnShown = [self] {
        if (self) self->AppReturnAdShown();
    };
    callbacks.opening = [self](AdFormat format, const AdImpression& impression) {
        if (self) self->OnAdOpening(format, impression);
    };
    Services::ads().Initialize(SettingsForThisDevice(), std::move(callbacks));
    DisableReturnAds();
}

// These five go straight to the service and never look at Instance, so they can be called without
// a controller.
void AdController::ShowBanner() { Services::ads().ShowBanner(); }
void AdController::HideBanner() { Services::ads().HideBanner(); }
void AdController::EnableReturnAds() { Services::ads().SetReturnAdsEnabled(true); }
void AdController::DisableReturnAds() { Services::ads().SetReturnAdsEnabled(false); }
void AdController::SkipNextReturnAd() { Services::ads().SkipNextReturnAd(); }

void AdController::ShowInterstitial(const std::string& adPlace) {
    if (!Services::ads().IsInterstitialReady()) {
        Log::Info("Interstitial Ad are not ready. Please try again later.");
        return;
    }
    // Noted before the ad is shown, because OnAdOpening reports this place. Without a controller
    // the ad is still shown.
    if (Instance) Instance->adPlaceShown = adPlace;
    Services::ads().ShowInterstitial();
}

// The checks run in order: network, controller and free slot, then a ready ad. Any of them failing
// returns false, and success is then dropped without being called.
bool AdController::ShowRewarded(const std::string& adPlace, std::function<void()> success) {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return false;
    }
    if (!Instance || Instance->rewardedUp_) return false;
    if (!Services::ads().IsRewardedReady()) {
        Log::Info("Rewarded Video Ad are not ready. Please try again later.");
        return false;
    }
    // The place, the reward and the flag are set before the service is asked, so a callback that
    // comes during the call already finds them.
    Instance->adPlaceShown = adPlace;
    Instance->RewardOnSuccess = std::move(success);
    Instance->rewardedUp_ = true;
    Services::ads().ShowRewarded(adPlace);
    return true;
}

// Pays for a video watched to the end and restarts the interstitial timer. It leaves rewardedUp_
// set until RewardedClosed, and it has to come before that call, which throws the reward away.
void AdController::RewardedSuccessful() {
    InterstitialTimer::ResetTimer();
    // Taken out before it runs: one video pays once, and the reward may ask for the next ad.
    auto reward = std::move(RewardOnSuccess);
    // A moved-from std::function may hold anything, so it is emptied explicitly.
    RewardOnSuccess = nullptr;
    if (reward) reward();
}

void AdController::RewardedClosed() {
    rewardedUp_ = false;
    RewardOnSuccess = nullptr;  // closed before the end: nothing is paid, now or later
    VideoIsLoadingPopup::HideVideoLoadingPopup();
}
void AdController::AppReturnAdShown() { InterstitialTimer::ResetTimer(); }

// Counts the opened ad and reports it. The counters go up before they are read, so the first ad of
// a format is reported as 1. Interstitials and return ads have separate counters here but share
// the session's InterstitialsShown: one of each reports 1 and 1 and adds 2 there. Rewarded ads are
// left out of that total.
void AdController::OnAdOpening(AdFormat format, const AdImpression& impression) {
    std::string type;
    std::string place = adPlaceShown;
    int count = 0;
    switch (format) {
        case AdFormat::Interstitial:
            type = "interstitial";
            count = ++interstitialAdsShown;
            if (SessionData::Instance) ++SessionData::Instance->InterstitialsShown;
            break;
        case AdFormat::AppReturn:
            type = "appReturn";
            count = ++appreturnAdShown;
            if (SessionData::Instance) ++SessionData::Instance->InterstitialsShown;
            // No control asked for a return ad, so adPlaceShown would name an earlier ad's place;
            // the active scene is reported instead.
            place = SceneManager::GetActiveScene().name();
            break;
        case AdFormat::Rewarded:
            type = "rewarded";
            count = ++rewardedAdsShown;
            // Stays up until RewardedClosed hides it.
            VideoIsLoadingPopup::ShowVideoLoadingPopup();
            break;
    }
    Log::Info(ImpressionLine(type, impression));
    Anaytics::ShowAd(type, count, place, impression.network, impression.cpm, impression.depth);
}

// An undisclosed price returns early, so its cpm is never printed. Of the others, Average reads
// "an average" and the rest "a floor"; the article is part of the inserted text.
std::string AdController::ImpressionLine(const std::string& adType, const AdImpression& impression) {
    if (impression.price == AdImpression::Price::Undisclosed) {
        return "Begin impression " + adType + " ads with undisclosed cost from " + impression.network;
    }
    const char* kind = impression.price == AdImpression::Price::Average ? "an average" : "a floor";
    return Format("Begin impression {0} ads with {1} cost of {2} CPM from {3}", adType, kind, impression.cpm,
                  impression.network);
}

}  // namespace crumple
