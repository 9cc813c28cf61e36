// Start-up as a player meets it: consent, the service order, the first scene and the
// pre-tutorial branch across runs, the services' wait limit, and a damaged store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using test::GameRun;
using test::RunOptions;

// Looks the popup up afresh on each call, so it belongs to the game running now. It is found while
// hidden too, which lets the tests read activeSelf as false.
GameObject* Popup() { return GameObject::FindByPath("SceneLoader/LoaderCanvas/AgeConsentPopup"); }

TEST(Consent, RussianUkrainianAndBelarusianSkipThePopupAndSwitchToRussian) {
    for (const char* lang : {"ru", "uk", "be"}) {
        // Consent is stored in the data folder, so each language needs a fresh one; otherwise the
        // second would skip the popup because of the first.
        test::TempDir dir;
        GameRun run(dir.file("data"), {.language = lang});
        run.Frames(2);
        EXPECT_FALSE(Popup()->activeSelf()) << lang;
        EXPECT_EQ(Services::localization().CurrentLanguage(), "ru") << lang;
        EXPECT_EQ(PrefsStore::GetInt(GameConstants::ConsentAsked), 1) << lang;
        EXPECT_EQ(run.analytics.Count("ConsentAgreed"), 1) << lang;
    }
}

TEST(Consent, OtherLanguagesWaitForTheAcceptButton) {
    test::TempDir dir;
    GameRun run(dir.file("data"), {.language = "de"});
    run.Frames(30);
    ASSERT_TRUE(Popup()->activeSelf());
    // After 30 frames start-up still stands at its first state: nothing moves on until the button
    // is pressed, and nothing has been stored.
    EXPECT_EQ(SceneLoader::Instance->loadingSceneState, LoadingSceneState::LOADING_STARTUP);
    EXPECT_FALSE(PrefsStore::HasKey(GameConstants::ConsentAsked));
    auto* accept = GameObject::FindByPath("SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton");
    // The press does its work at once. The popup is gone, the consent stored and the event sent
    // before another frame runs.
    ASSERT_TRUE(accept->GetComponent<Button>()->Press());
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_TRUE(GameData::ConsentAsked());
    EXPECT_EQ(run.analytics.Count("ConsentAgreed"), 1);
    EXPECT_TRUE(run.RunUntilScene("NEWFREEMODE"));
}

TEST(Consent, AnEarlierAgeConsentSkipsThePopupWithoutAnEvent) {
    test::TempDir dir;
    {
        // The inner block ends this game before the next one opens the same folder. It leaves a
        // store that holds the age consent but not the newer key.
        GameRun run(dir.file("data"), {.language = "ru"});
        PrefsStore::SetInt(GameConstants::AgeConsentAsked, 1);
        PrefsStore::DeleteKey(GameConstants::ConsentAsked);
    }
    GameRun run(dir.file("data"), {.language = "fr"});
    // Deleted again before the first frame, so the age consent is the one record that can make the
    // popup stay away.
    PrefsStore::DeleteKey(GameConstants::ConsentAsked);
    run.Frames(2);
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_EQ(run.analytics.Count("ConsentAgreed"), 0);
    // The earlier consent is accepted as it is and not copied to the newer key.
    EXPECT_FALSE(PrefsStore::HasKey(GameConstants::ConsentAsked));
    EXPECT_NE(SceneLoader::Instance->loadingSceneState, LoadingSceneState::LOADING_STARTUP);
}

// The pause panel's title in the first map, as the player would read it.
std::string PauseTitleInTheFirstMap(GameRun& run) {
    // ASSERT macros cannot be used in a function that returns a value. This text makes the
    // caller's comparison fail with a readable reason instead.
    if (!run.RunUntilScene("NEWFREEMODE")) return "<no map>";
    return test::Shown("PlayCanvas/PausePanel/Panel/Title");
}

TEST(Language, TheDeviceLanguageIsAppliedOnEveryStart) {
    test::TempDir dir;
    for (int start = 1; start <= 2; ++start) {
        // The second start finds the store of the first, and Ukrainian must lead to Russian both
        // times.
        GameRun run(dir.file("data"), {.language = "uk"});
        EXPECT_EQ(PauseTitleInTheFirstMap(run), "Пауза") << "start " << start;
        EXPECT_EQ(Services::localization().CurrentLanguage(), "ru") << "start " << start;
    }
    // Same folder, new device language: what the earlier starts applied was not stored as a
    // choice, so English wins now.
    GameRun other(dir.file("data"), {.language = "en"});  // the device was switched to English
    EXPECT_EQ(PauseTitleInTheFirstMap(other), "Pause");
}

TEST(Language, AChosenLanguageIsKeptOverTheDevicesOne) {
    test::TempDir dir;
    {
        GameRun run(dir.file("data"), {.language = "ru"});
        run.Frames(2);
        // Choosing stores the language, unlike applying the device's one, so it has to hold in the
        // next run.
        EXPECT_TRUE(Services::localization().ChooseLanguage("en"));
    }
    {
        GameRun again(dir.file("data"), {.language = "ru"});
        EXPECT_EQ(PauseTitleInTheFirstMap(again), "Pause");
        EXPECT_EQ(Services::localization().ChosenLanguage(), "en");
        // Now the other way round: Russian is chosen and the next device is English, so the result
        // cannot come from English simply being preferred.
        Services::localization().ChooseLanguage("ru");
    }  // one game at a time on a data folder
    GameRun english(dir.file("data"), {.language = "en"});
    EXPECT_EQ(PauseTitleInTheFirstMap(english), "Пауза");
}

// Four starts share one store, and each leaves behind what the next one branches on. Step 0 leads
// to the first map, step 1 to the garage, and a garage visit on record outweighs the step, even
// when that is put back to 0.
TEST(Startup, PreTutorialBranchAcrossRuns) {
    test::TempDir dir;
    std::string data = dir.file("data");
    {
        GameRun first(data, {.language = "ru"});
        ASSERT_TRUE(first.RunUntilScene("NEWFREEMODE"));
        first.Frames(2);  // the load reports itself once the scene has run a frame
        EXPECT_TRUE(GameData::IsPreTutorialStarted());
        EXPECT_EQ(GameData::PreTutorialStep(), 0);
        EXPECT_TRUE(SessionData::Instance->StartMission);
        EXPECT_EQ(SessionData::Mission2Start, 1);
        EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel), 9);
        EXPECT_EQ(first.analytics.Count("FirstSuccessfulNotGarageLoad"), 1);
    }
    {
        GameRun second(data, {.language = "ru"});  // step still 0: the pre-tutorial again
        ASSERT_TRUE(second.RunUntilScene("NEWFREEMODE"));
        // Each run has its own event list, so 0 means this start did not send the event again,
        // although it loaded the same map as the first.
        EXPECT_EQ(second.analytics.Count("FirstSuccessfulNotGarageLoad"), 0);
        GameData::setPreTutorialStep(1);
    }
    {
        GameRun third(data, {.language = "ru"});
        ASSERT_TRUE(third.RunUntilScene("Garage"));
        // FirstGarageLoad is stored once the garage has run. The fourth start depends on it.
        third.Frames(2);
        EXPECT_EQ(PrefsStore::GetInt("FirstGarageLoad"), 1);
        GameData::setPreTutorialStep(0);  // the garage was entered once: that wins
    }
    GameRun fourth(data, {.language = "ru"});
    EXPECT_TRUE(fourth.RunUntilScene("Garage"));
}

TEST(Startup, RemoteSettingCanSwitchThePreTutorialOff) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    // Has to be written before the GameRun is created, because start-up fetches it.
    std::ofstream(dir.file("data/remote_config.json")) << R"({"EnablePreTutor": false, "InterstitialTimer": 90})";
    GameRun run(dir.file("data"), {.language = "ru"});
    ASSERT_TRUE(run.RunUntilScene("Garage"));
    EXPECT_FALSE(SessionData::Instance->EnablePreTutor);
    EXPECT_EQ(SessionData::Instance->InterstitialTimer, 90);
    // The value must reach the ad service as well as the session data. Without a remote value both
    // hold 120.
    EXPECT_EQ(run.ads.interstitialInterval(), 90);
    EXPECT_FALSE(GameData::IsPreTutorialStarted());
}

// Intervals the game counts in 32 bits: a remote value past that, or below zero, is ignored
// and the built-in interval kept (it used to wrap round into another number).
TEST(Startup, RemoteIntervalsOutOfRangeKeepTheDefault) {
    // 2147483648 is one more than a signed 32-bit number can hold. 10000000000 cut to 32 bits
    // would become 1410065408, a positive number that a check for negatives alone would let
    // through.
    for (const char* value : {"10000000000", "-5", "2147483648"}) {
        SCOPED_TRACE(value);
        test::TempDir dir;
        std::filesystem::create_directories(dir.file("data"));
        // Both intervals get the same bad value, and each must fall back to its own default: 120
        // and 20.
        std::ofstream(dir.file("data/remote_config.json"))
            << "{\"EnablePreTutor\": false, \"InterstitialTimer\": " << value << ", \"BannerRefreshRate\": " << value
            << "}";
        GameRun run(dir.file("data"), {.language = "ru"});
        ASSERT_TRUE(run.RunUntilScene("Garage"));
        EXPECT_EQ(SessionData::Instance->InterstitialTimer, 120);
        EXPECT_EQ(run.ads.interstitialInterval(), 120);
        EXPECT_EQ(SessionData::Instance->BannerRefreshRate, 20);
    }
}

TEST(Startup, AFailedFetchKeepsTheDefaultsAndGoesOn) {
    test::TempDir dir;
    GameRun run(dir.file("data"), {.language = "ru", .remoteMode = FileRemoteConfig::Mode::FetchFails});
    ASSERT_TRUE(run.RunUntilScene("NEWFREEMODE"));
    // A failed fetch still counts as an answer, so the services finish starting. When no answer
    // comes at all, this flag stays false.
    EXPECT_TRUE(SessionData::Instance->_analyticsInitialized);
    EXPECT_TRUE(SessionData::Instance->CarLevelRequire);
    EXPECT_TRUE(SessionData::Instance->EnableTutor);
    EXPECT_EQ(run.ads.interstitialInterval(), 120);
}

TEST(Startup, AServiceThatNeverAnswersHoldsTheSwitchOnlyUntilTheLimit) {
    test::TempDir dir;
    // Capture is switched on before the game exists, so that no line of its start-up is missed.
    Log::SetCapture(true);
    Log::ClearCapture();
    GameRun run(dir.file("data"), {.language = "ru", .remoteMode = FileRemoteConfig::Mode::NeverAnswers});
    // About 270 frames at 30 a second. The game must still be on the loading scene after 9 s and
    // leave it soon after, which pins the wait limit from both sides.
    run.Frames(int(9.0 / GameRun::kFrame));
    EXPECT_EQ(run.ActiveScene(), "Loading");
    EXPECT_TRUE(run.RunUntilScene("NEWFREEMODE", 3));
    EXPECT_FALSE(SessionData::Instance->_analyticsInitialized);
    EXPECT_NE(Log::Captured().find("loading goes on without remote settings"), std::string::npos);
    // Capturing is a global switch and would otherwise stay on for the tests that follow.
    Log::SetCapture(false);
}

TEST(Startup, ACorruptStoreIsKeptAsideAndTheGameStillStarts) {
    test::TempDir dir;
    std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.db") << "garbage that was once a store";
    GameRun run(data, {.language = "ru"});
    EXPECT_TRUE(run.RunUntilScene("NEWFREEMODE"));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        // The rest of the file name is not fixed, so only its beginning is compared. Each match
        // adds 1, and exactly one copy must be kept.
        kept += entry.path().filename().string().starts_with("prefs.db.corrupt-");
    }
    EXPECT_EQ(kept, 1);
}

TEST(Startup, UnattendedRunsTakeConsentAsGivenForThatRunOnly) {
    test::TempDir dir;
    Log::SetCapture(true);
    Log::ClearCapture();
    {
        GameRun run(dir.file("data"), {.language = "de", .unattended = true});
        EXPECT_TRUE(run.RunUntilScene("NEWFREEMODE"));
        // The run gets past the popup without storing a consent, which is why the attended run on
        // the same folder has to ask.
        EXPECT_FALSE(PrefsStore::HasKey(GameConstants::ConsentAsked));
        EXPECT_EQ(run.analytics.Count("ConsentAgreed"), 0) << "nobody agreed";
        EXPECT_NE(Log::Captured().find("consent taken as given for this run only"), std::string::npos);
    }
    Log::SetCapture(false);
    GameRun attended(dir.file("data"), {.language = "de"});
    attended.Frames(2);
    EXPECT_TRUE(Popup()->activeSelf()) << "the next run with somebody there asks";
}

}  // namespace
}  // namespace crumple
