/*
 * Holds the session's settings for ads, cross promotion and tutorials, first from built-in
 * defaults and then from the remote configuration. Init sets the defaults; InitializeRemoteConfig
 * starts a fetch, whose success leads to activation and then to reading the values over those
 * defaults. Init has to come first, because it would overwrite remote values and because a
 * rejected remote interval falls back to the current one.
 */
#include "game/progression/session_data.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/device.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/time_format.h"

namespace crumple {
SessionData::SessionData() : LastAppVersion(Application::version()) {}

// Keeps the object alive across scene loads, so its settings last beyond the scene it was created
// in.
void SessionData::Awake() { DontDestroyOnLoad(&gameObject()); }

// The cross-promotion fields, ShowAppOpenAds and ShowUpdateAvailablePopup are not among the values
// ReadActivatedValues replaces, so a remote read leaves them as set here.
void SessionData::Init() {
    ShowAdmixAds = false;
    ShowCrossPromo = false;
    ShowAppOpenAds = true;
    GarageLoadsForCrosspromo = 5;
    InterstitialTimer = 120;
    BannerRefreshRate = 20;
    ShowBannerInPlayMode = true;
    CarLevelRequire = true;
    CrossPromoStoreLink = "https://crumple-game.org/more-games";
    CrossPromoImgUrl = "https://crumple-game.org/more-games/banner.png";
    CrossPromoIconUrl = "https://crumple-game.org/more-games/icon.png";
    CrossPromoGameName = "crumple: more games";
    CrossPromoAdText = "New FREE game! Download NOW!";
    ShowUpdateAvailablePopup = false;
    EnablePreTutor = true;
    EnableTutor = true;
    AppReturnAdsInPlayMode = true;
    // Gives the ad service the default of 120 at once, so it has an interval even if the fetch
    // fails.
    Services::ads().SetInterstitialInterval(static_cast<int>(InterstitialTimer));
}

void SessionData::InitializeRemoteConfig() {
    Log::Info("Fetching data...");
    // The callback may run after this component is gone, so it holds a Ref and tests it before use
    // instead of capturing a bare this.
    Ref<SessionData> self(this);
    Services::remoteConfig().FetchAsync(std::chrono::seconds(0), [self](FetchResult result) {
        if (self) self->FetchComplete(result.completed);
    });
}

// There are three outcomes. An unfinished fetch changes nothing; a finished but unsuccessful one
// sets _analyticsInitialized and keeps the present settings; a successful one goes on to
// activation, and the flag waits until the values are read.
void SessionData::FetchComplete(bool taskCompleted) {
    if (!taskCompleted) {
        Log::Error("Retrieval hasn't finished.");
        return;
    }
    RemoteConfig& config = Services::remoteConfig();
    if (config.lastFetchStatus() != LastFetchStatus::Success) {
        _analyticsInitialized = true;
        Log::Error(Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                          ToString(config.lastFetchStatus())));
        return;
    }
    Ref<SessionData> self(this);
    // The values are read whatever the activation reports.
    config.ActivateAsync([self](bool) {
        if (self) self->ReadActivatedValues();
    });
}

namespace {

// An interval in whole seconds from the remote settings. One that the game's 32-bit count
// cannot hold (or below zero) is ignored with a log line and the value we have is kept.
float IntervalSetting(const RemoteConfig& config, const char* key, float current) {
    std::int64_t value = config.GetLong(key);
    // The test is made on the 64-bit value, before any narrowing. With 120 current, -1 or
    // 2147483648 returns 120, while 0 is accepted and returned.
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
        Log::Warning(Format("remote settings: key \"{0}\": {1} is not a whole number of seconds from 0 to {2}; "
                            "{3} is kept",
                            key, value, std::numeric_limits<std::int32_t>::max(), static_cast<int>(current)));
        return current;
    }
    return static_cast<float>(value);
}

}  // namespace

// The switches are taken straight from the configuration, whereas the two intervals pass their
// current value along as a fallback.
void SessionData::ReadActivatedValues() {
    RemoteConfig& config = Services::remoteConfig();
    Log::Info(Format("Remote data loaded and ready for use. Last fetch time {0}.",
                     FormatUtc(config.lastFetchTime(), "%Y-%m-%d %H:%M:%S")));
    CarLevelRequire = config.GetBool("CarLevelRequire");
    InterstitialTimer = IntervalSetting(config, "InterstitialTimer", InterstitialTimer);
    // Sent after the field is settled, so the service gets the accepted value, or the kept one if
    // the remote value was rejected.
    Services::ads().SetInterstitialInterval(static_cast<int>(InterstitialTimer));
    ShowBannerInPlayMode = config.GetBool("ShowBannerInPlayMode");
    BannerRefreshRate = IntervalSetting(config, "BannerRefreshRate", BannerRefreshRate);
    Services::ads().SetBannerRefreshInterval(static_cast<int>(BannerRefreshRate));
    EnablePreTutor = config.GetBool("EnablePreTutor");
    EnableTutor = config.GetBool("EnableTutor");
    AppReturnAdsInPlayMode = config.GetBool("AppReturnAdsInPlayMode");
    // Set last, so that code which sees the flag after a successful fetch finds the settings above
    // already in place.
    _analyticsInitialized = true;
}

}  // namespace crumple
