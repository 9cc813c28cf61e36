#include "game/progression/session_data.h"

#include <chrono>

#include "platform/device.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/time_format.h"

namespace crumple {
SessionData::SessionData() : LastAppVersion(Application::version()) {}

void SessionData::Awake() { DontDestroyOnLoad(&gameObject()); }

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
    Services::ads().SetInterstitialInterval(static_cast<int>(InterstitialTimer));
}

void SessionData::InitializeRemoteConfig() {
    Log::Info("Fetching data...");
    Ref<SessionData> self(this);
    Services::remoteConfig().FetchAsync(std::chrono::seconds(0), [self](FetchResult result) {
        if (self) self->FetchComplete(result.completed);
    });
}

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

void SessionData::ReadActivatedValues() {
    RemoteConfig& config = Services::remoteConfig();
    Log::Info(Format("Remote data loaded and ready for use. Last fetch time {0}.",
                     FormatUtc(config.lastFetchTime(), "%Y-%m-%d %H:%M:%S")));
    CarLevelRequire = config.GetBool("CarLevelRequire");
    InterstitialTimer = static_cast<float>(static_cast<int>(config.GetLong("InterstitialTimer")));
    Services::ads().SetInterstitialInterval(static_cast<int>(InterstitialTimer));
    ShowBannerInPlayMode = config.GetBool("ShowBannerInPlayMode");
    BannerRefreshRate = static_cast<float>(static_cast<int>(config.GetLong("BannerRefreshRate")));
    Services::ads().SetBannerRefreshInterval(static_cast<int>(BannerRefreshRate));
    EnablePreTutor = config.GetBool("EnablePreTutor");
    EnableTutor = config.GetBool("EnableTutor");
    AppReturnAdsInPlayMode = config.GetBool("AppReturnAdsInPlayMode");
    _analyticsInitialized = true;
}

}  // namespace crumple
