#pragma once
// Run-long remote settings and the session flags through which the garage tells a play
// scene what to run and the play scene tells the garage where to return. Never persisted.
#include <string>

#include "platform/engine.h"

namespace crumple {

class SessionData : public Component {
public:
    static inline SessionData* Instance = nullptr;
    // A session exists and it is an online game.
    static bool Online() { return Instance && Instance->MultiplayerMode; }

    // Garage return screens, which also name the trial groups whose stars are stored.
    enum class LastMapChoosePosition : int {
        Garage = 0,
        MainPage = 1,
        Trials_CrashArena = 2,
        Trials_Derby = 3,
        CrashArenas = 4,
        Derby = 5,
        Trials_FREEMODE_INDUSTRIAL = 6,
        Trials_City = 7,
        Trials_CRASHARENA1 = 8,
    };

    // Remote settings and advertising values (defaults set by Init).
    bool ShowAdmixAds = false;
    bool ShowCrossPromo = false;
    bool ShowAppOpenAds = true;
    int GarageLoadsForCrosspromo = 5;
    float InterstitialTimer = 120;
    float BannerRefreshRate = 20;
    bool ShowBannerInPlayMode = true;
    bool CarLevelRequire = true;
    std::string CrossPromoStoreLink;
    std::string CrossPromoImgUrl;
    std::string CrossPromoIconUrl;
    std::string CrossPromoGameName;
    std::string CrossPromoAdText;
    std::string LastAppVersion;
    bool ShowUpdateAvailablePopup = false;
    bool EnablePreTutor = true;
    bool EnableTutor = true;
    bool AppReturnAdsInPlayMode = true;

    // Session flags.
    bool DailyRewardWasShown = false;
    int GarageSceneLoads = 0;
    int InterstitialsShown = 0;
    static inline int Mission2Start = 0;            // kept across re-creation
    bool StartMission = false;
    static inline int DerbyTrial2StartIndex = 0;    // kept across re-creation
    bool IsStartDerbyTrial = false;
    static inline std::string LegacyMapName;        // kept across re-creation
    bool MultiplayerMode = false;
    bool IsDerbyMultiplayerMode = false;
    bool IsDerbyMode = false;
    bool IsTestDrive = false;
    LastMapChoosePosition LastMap = LastMapChoosePosition::Garage;
    bool _analyticsInitialized = false;

    SessionData();
    void Awake() override;

    // Sets every remote setting to its built-in default and hands the default interstitial
    // gap to the ad service.
    void Init();
    // Starts the remote-settings fetch; called by the analytics start-up.
    void InitializeRemoteConfig();

private:
    void FetchComplete(bool taskCompleted);
    void ReadActivatedValues();
};

}  // namespace crumple
