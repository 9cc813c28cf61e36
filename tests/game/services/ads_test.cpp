// Ads in a running game on the simulated network: rewarded videos pay only when watched to the
// end, interstitials keep their interval, the remote settings choose what the network answers,
// return-to-app ads in the garage, the banner, and every ad path played offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/check_admix.h"
#include "game/services/interstitial_timer.h"
#include "game/services/scene_loader.h"
#include "game/services/video_is_loading_popup.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using test::Active;
using test::GameRun;
using test::Press;
using test::Shown;

// The three ad paths lie under HouseAds, drawn by the simulated network, while the popup's path
// lies under the scene loader. A test can therefore tell an ad on screen from the game's own
// message about the network.
constexpr const char* kCard = "HouseAds/HouseAd";
constexpr const char* kClose = "HouseAds/HouseAd/Card/CloseButton";
constexpr const char* kCountdown = "HouseAds/HouseAd/Card/Countdown";
constexpr const char* kNoInternet = "SceneLoader/LoaderCanvas/NoInternetPopup";

// Each test writes the remote settings to its own data directory and then starts a run on it. The
// ads themselves are judged from outside: by the card on screen, by the ShowAd events and by
// whether the reward was paid.
class Ads : public ::testing::Test {
protected:
    Ads() {
        // An ofstream does not create directories, so without this line the settings file could
        // not be written.
        std::filesystem::create_directories(data);
        Remote("");
    }
    // The remote settings the next fetch finds ("key": value, ...), straight to the garage.
    void Remote(const std::string& settings) {
        // Writes the whole file anew, so settings from an earlier call are gone. The comma appears
        // only when something follows: Remote("") gives {"EnablePreTutor": false}, and a setting
        // gives {"EnablePreTutor": false, "Offline": true}.
        std::ofstream(data + "/remote_config.json")
            << "{\"EnablePreTutor\": false" << (settings.empty() ? "" : ", ") << settings << "}";
    }
    std::unique_ptr<GameRun> IntoGarage(test::RunOptions options = {.language = "en"}) {
        auto run = std::make_unique<GameRun>(data, options);
        EXPECT_TRUE(run->RunIntoGarage());
        // From here on an ad has to be sat through, which lets the tests look at it half-way. The
        // events are cleared as well, so that counts start at zero in the garage.
        run->ads.setWatchAtOnce(false);
        run->analytics.events.clear();
        return run;
    }
    // Fetches the remote settings again, as a new run would.
    void Refetch(GameRun& run) {
        // Writing the file does not touch the running session, so a test that changes the settings
        // in mid-run has to call this after Remote(). The frames give the fetch time to finish.
        SessionData::Instance->InitializeRemoteConfig();
        run.Frames(3);
    }
    // The cast cuts off the fraction and the + 1 makes up for it, so rounding does not leave the
    // game a frame short of the time asked for.
    void Seconds(GameRun& run, double seconds) { run.Frames(static_cast<int>(seconds / GameRun::kFrame) + 1); }
    // Counts ads of every type together, since the last time the events were cleared.
    int ShowAds(GameRun& run) { return run.analytics.Count("ShowAd"); }

    test::TempDir dir;
    std::string data = dir.file("data");
};

TEST_F(Ads, ARewardedVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    auto run = IntoGarage();
    int paid = 0;
    auto reward = [&paid] { ++paid; };

    ASSERT_TRUE(AdController::ShowRewarded("[Test].Early()", reward));
    // Refused although no frame has run and no card is up yet: the request alone is enough to keep
    // a second one out.
    EXPECT_FALSE(AdController::ShowRewarded("[Test].Again()", reward)) << "one video at a time";
    run->Frames(1);
    ASSERT_TRUE(Active(kCard));
    EXPECT_TRUE(VideoIsLoadingPopup::IsShown());
    const auto* shown = run->analytics.Last("ShowAd");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text("AdType"), "rewarded");
    EXPECT_EQ(shown->Text("AdCount"), "1");
    EXPECT_EQ(shown->Text("AdPlace"), "[Test].Early()");
    EXPECT_EQ(shown->Text("AdNetwork"), "crumple house ads");
    Seconds(*run, 2);
    // A little over two of the five seconds have passed. The countdown rounds up, so it still
    // reads 3.
    EXPECT_EQ(Shown(kCountdown), "Reward in 3 s");
    ASSERT_TRUE(Press(kClose)) << "a rewarded video can be skipped";
    // Longer than a whole video, so a reward that was merely delayed by the skip would have
    // arrived by now.
    Seconds(*run, 6);
    EXPECT_EQ(paid, 0) << "closed early: nothing now, nothing later";
    EXPECT_FALSE(VideoIsLoadingPopup::IsShown());

    ASSERT_TRUE(AdController::ShowRewarded("[Test].Watched()", reward));
    Seconds(*run, 5.2);
    EXPECT_EQ(Shown(kCountdown), "Reward earned");
    EXPECT_EQ(paid, 1);
    ASSERT_TRUE(Press(kClose));
    run->Frames(3);
    // The reward came when the countdown ended, with the card still open. Closing the card must
    // not pay it again.
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Active(kCard));
    // The number counts videos shown, not rewards paid: the skipped one was the first.
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdCount"), "2");
    EXPECT_EQ(AdController::Instance->rewardedAdsShown, 2);
    EXPECT_EQ(AdController::Instance->adPlaceShown, "[Test].Watched()");
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndARewardPostponesThem) {
    auto run = IntoGarage();
    // Four seconds in place of the configured interval keep the test short. ResetTimer then starts
    // the count at a known moment.
    SessionData::Instance->InterstitialTimer = 4;
    InterstitialTimer::ResetTimer();
    Seconds(*run, 2);
    InterstitialTimer::ShowInterstitialIfReady("[Test].TooSoon()");
    run->Frames(2);
    EXPECT_EQ(ShowAds(*run), 0) << "asked for inside its interval";

    Time::setTimeScale(0);  // the interval runs on real time: a paused game still counts
    // With the two seconds from before, this passes the four-second mark. If the timer used scaled
    // time it would still stand at about two, and the request below would be refused.
    Seconds(*run, 2.1);
    Time::setTimeScale(1);
    InterstitialTimer::ShowInterstitialIfReady("[Test].InTime()");
    run->Frames(2);
    ASSERT_EQ(ShowAds(*run), 1);
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdType"), "interstitial");
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdPlace"), "[Test].InTime()");
    EXPECT_EQ(SessionData::Instance->InterstitialsShown, 1);
    EXPECT_FALSE(Active(kClose)) << "an interstitial cannot be closed while it counts down";
    // Asking the network directly is refused too, so it is not just the missing button that keeps
    // the ad open.
    EXPECT_FALSE(run->ads.CloseAd());
    Seconds(*run, 5.2);
    ASSERT_TRUE(Press(kClose));

    // A video watched to its end buys a whole interval without interstitials.
    Seconds(*run, 3);
    ASSERT_TRUE(AdController::ShowRewarded("[Test].Reward()", [] {}));
    Seconds(*run, 5.2);
    ASSERT_TRUE(Press(kClose));
    // About 8 s since the video began but only some 3 s since its end. The refusal below therefore
    // shows that the new interval runs from the end of the video and not from its start.
    Seconds(*run, 3);
    InterstitialTimer::ShowInterstitialIfReady("[Test].AfterReward()");
    run->Frames(2);
    // The last event is still the video's, so the request in between showed nothing.
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdType"), "rewarded");
    Seconds(*run, 1.2);
    InterstitialTimer::ShowInterstitialIfReady("[Test].IntervalOver()");
    run->Frames(2);
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdPlace"), "[Test].IntervalOver()");
    EXPECT_EQ(run->analytics.Last("ShowAd")->Text("AdCount"), "2") << "interstitials count on their own";
}

TEST_F(Ads, TheRemoteSettingsChooseWhatTheNetworkAnswers) {
    auto run = IntoGarage();
    ASSERT_TRUE(run->ads.bannerOnScreen()) << "the garage shows the banner";
    struct Case {
        const char* settings;
        bool rewarded, interstitial, banner;
    };
    // Each row gives the settings and what must come of them. An unknown answer such as "odd"
    // counts as an ad that is available. Offline comes last and takes all three kinds away at
    // once.
    for (Case c : {Case{R"("SimulatedAdsRewarded": "fail")", false, true, true},
                   Case{R"("SimulatedAdsRewarded": "no-network", "SimulatedAdsInterstitial": "fail")", false, false,
                        true},
                   Case{R"("SimulatedAdsBanner": "no-network", "SimulatedAdsInterstitial": "odd")", true, true, false},
                   Case{R"("Offline": true)", false, false, false}}) {
        SCOPED_TRACE(c.settings);
        Remote(c.settings);
        Refetch(*run);
        run->analytics.events.clear();
        int paid = 0;
        EXPECT_EQ(AdController::ShowRewarded("[Test].Rewarded()", [&paid] { ++paid; }), c.rewarded);
        run->Frames(2);
        EXPECT_EQ(Active(kCard), c.rewarded);
        // CloseAd reports whether there was an ad to close. Here it cuts the video short, which is
        // why nothing may be paid in the next check.
        EXPECT_EQ(run->ads.CloseAd(), c.rewarded);
        EXPECT_EQ(paid, 0);
        run->ads.setWatchAtOnce(true);  // the rest of the row needs no watching
        AdController::ShowInterstitial("[Test].Interstitial()");
        run->Frames(2);
        // Each ad that was shown adds one: the first row expects 0 + 1, the second 0 + 0, the
        // third 1 + 1.
        EXPECT_EQ(run->analytics.Count("ShowAd"), int(c.rewarded) + int(c.interstitial));
        // The banner from before the refetch may still be up, so it is taken down first and asked
        // for again under the row's settings.
        AdController::HideBanner();
        AdController::ShowBanner();
        EXPECT_EQ(run->ads.bannerOnScreen(), c.banner);
        EXPECT_EQ(Active(kNoInternet), std::string(c.settings).find("Offline") != std::string::npos)
            << "only the device's own lack of network shows the popup";
        run->ads.setWatchAtOnce(false);
        // The popup would stay open and spoil the next row's check. It may not exist at all, hence
        // the test for null.
        if (GameObject* popup = GameObject::FindByPath(kNoInternet)) popup->SetActive(false);
        run->Frames(1);
    }
}

TEST_F(Ads, OfflineEveryAdPathTakesTheNoInternetWay) {
    // Starts the run by hand instead of through IntoGarage, because offline the start-up stops at
    // the popup and has to be led past it.
    auto run = std::make_unique<GameRun>(data, test::RunOptions{.language = "en", .offline = true});
    run->Frames(2);
    Press("SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton");
    run->Frames(5);
    ASSERT_TRUE(Active(kNoInternet)) << "start-up waits for the network";
    ASSERT_TRUE(Press(std::string(kNoInternet) + "/ReconnectButton"));
    EXPECT_TRUE(Active(kNoInternet)) << "still offline";
    ASSERT_TRUE(Press(std::string(kNoInternet) + "/CloseButton"));
    ASSERT_TRUE(run->RunUntilScene("Garage")) << "closed, start-up goes on without network";
    run->Frames(40);
    run->ads.setWatchAtOnce(false);
    if (GameObject* popup = GameObject::FindByPath(kNoInternet)) popup->SetActive(false);

    EXPECT_FALSE(run->ads.bannerOnScreen());
    int paid = 0;
    EXPECT_FALSE(AdController::ShowRewarded("[Test].Offline()", [&paid] { ++paid; }));
    EXPECT_TRUE(Active(kNoInternet));
    // Far beyond any interval, so that the interval cannot be the reason why no interstitial
    // appears.
    InterstitialTimer::Instance->time = 1000;
    InterstitialTimer::ShowInterstitialIfReady("[Test].Offline()");
    Seconds(*run, 6);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Active(kCard));
    EXPECT_EQ(run->analytics.Count("ShowAd"), 0);
}

TEST_F(Ads, ReturnToAppAdsOpenWhenTheWindowGetsTheFocusBackInTheGarage) {
    // Written before the run starts, so the first fetch already finds it and no Refetch is needed.
    Remote(R"("AppReturnAdsInPlayMode": false)");
    auto run = IntoGarage();
    int sessions = run->attribution.sessions();
    EXPECT_EQ(sessions, 1) << "attribution connects at start";
    // The frame between the two calls lets the game notice that the focus is gone; set back within
    // the same frame, the change might pass unseen.
    auto leaveAndReturn = [&] {
        Application::setFocused(false);
        run->Frames(1);
        Application::setFocused(true);
        run->Frames(2);
    };
    leaveAndReturn();
    ASSERT_TRUE(Active(kCard));
    const auto* shown = run->analytics.Last("ShowAd");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text("AdType"), "appReturn");
    EXPECT_EQ(shown->Text("AdPlace"), "Garage");
    EXPECT_EQ(shown->Text("AdCount"), "1");
    EXPECT_EQ(SessionData::Instance->InterstitialsShown, 1);
    EXPECT_LT(InterstitialTimer::Instance->time, 1) << "a return ad resets the interstitial timer";
    EXPECT_EQ(run->attribution.sessions(), sessions + 1) << "each return is an attribution session";
    // The ad has to be over and closed before the next return, or the checks for the card below
    // would see this one.
    Seconds(*run, 5.2);
    ASSERT_TRUE(Press(kClose));

    AdController::SkipNextReturnAd();  // as before an outside link opens
    leaveAndReturn();
    EXPECT_FALSE(Active(kCard));
    leaveAndReturn();
    EXPECT_TRUE(Active(kCard)) << "only the next one is skipped";
    Seconds(*run, 5.2);
    ASSERT_TRUE(Press(kClose));

    SceneLoader::Instance->LoadLevelByName(std::string("City"));
    ASSERT_TRUE(run->RunUntilScene("City"));
    run->Frames(5);
    leaveAndReturn();
    EXPECT_FALSE(Active(kCard)) << "off in the play scenes";
}

TEST_F(Ads, TheBannerTurnsThroughTheHouseAdsAndStaysOrGoesInPlay) {
    Remote(R"("BannerRefreshRate": 2)");
    auto run = IntoGarage();
    ASSERT_TRUE(Active("HouseAds/Banner"));
    // A copy of the text, so it keeps the first title when the banner moves on.
    std::string first = Shown("HouseAds/Banner/Title");
    // Just over one refresh of two seconds. The check asks for a different title and not for a
    // certain one, so it does not depend on the order of the house ads.
    Seconds(*run, 2.1);
    EXPECT_NE(Shown("HouseAds/Banner/Title"), first);

    // Set on the running session directly; the banner is dealt with when the play scene comes up.
    SessionData::Instance->ShowBannerInPlayMode = false;
    SceneLoader::Instance->LoadLevelByName(std::string("City"));
    ASSERT_TRUE(run->RunUntilScene("City"));
    run->Frames(2);
    EXPECT_FALSE(Active("HouseAds/Banner")) << "the driving controls take it down";
}

TEST_F(Ads, ABillboardAdStaysOnlyWithTheAdmixSetting) {
    auto run = IntoGarage();
    for (bool show : {false, true}) {
        SessionData::Instance->ShowAdmixAds = show;
        GameObject* billboard = GameObject::Create("Billboard");
        billboard->AddComponent<CheckAdmix>();
        // A Ref turns false once its object is destroyed, while the raw pointer would simply
        // dangle. The check after the frames relies on that.
        Ref<GameObject> kept(billboard);
        run->Frames(2);
        EXPECT_EQ(bool(kept), show);
    }
}

// ImpressionLine is static and gets everything it needs as arguments, so no run and no fixture are
// needed. The numbers carry no trailing zeros, 9 and not 9.0, and an undisclosed price leaves out
// both the amount and the unit.
TEST(AdImpressions, TheLogLineNamesThePriceKind) {
    using P = AdImpression::Price;
    EXPECT_EQ(AdController::ImpressionLine("interstitial", {"net", 4.5, P::Average, 1}),
              "Begin impression interstitial ads with an average cost of 4.5 CPM from net");
    EXPECT_EQ(AdController::ImpressionLine("rewarded", {"net", 9, P::Floor, 1}),
              "Begin impression rewarded ads with a floor cost of 9 CPM from net");
    EXPECT_EQ(AdController::ImpressionLine("appReturn", {"net", 0, P::Undisclosed, 2}),
              "Begin impression appReturn ads with undisclosed cost from net");
}

}  // namespace
}  // namespace crumple
