// Scene changes through the loader, in a running game: aliases, reloads, one load at a
// time, the progress bar, and return-to-app ads.
#include <gtest/gtest.h>

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "platform/audio.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // Start-up loads a scene too and reports it. Clearing the events afterwards lets a test count
    // just the loads it asks for itself.
    void SetUp() override {
        run = std::make_unique<test::GameRun>(dir.file("data"), test::RunOptions{.language = "ru"});
        ASSERT_TRUE(run->RunUntilScene("NEWFREEMODE"));
        run->Frames(30);  // let the panel slide away
        // The loader outlives scene changes, so this one pointer stays usable through all the
        // loads of a test.
        loader = SceneLoader::Instance;
        run->analytics.events.clear();
    }
    // Ends the game before the data folder goes. `loader` points into that game and must not be
    // used after this.
    void TearDown() override { run.reset(); }
    // Steps until the loader is free again.
    bool FinishLoad() {
        // Gives up after 300 frames, 10 s of game time at 30 frames a second, so a stuck load
        // fails the test and does not hang it.
        for (int i = 0; i < 300 && loader->Busy; ++i) run->Frames(1);
        return !loader->Busy;
    }

    test::TempDir dir;
    std::unique_ptr<test::GameRun> run;
    SceneLoader* loader = nullptr;
};

// SceneName takes the resolved name inside the call, before any frame has run. The last two rows
// are names that stand for themselves.
TEST_F(SceneLoaderTest, AliasesLoadTheSharedSceneAndReportIt) {
    struct Case {
        const char* requested;
        const char* loaded;
    };
    // All rows share one game, so each load must finish before the next request; a busy loader
    // would drop it. The first three rows all end in DerbyIndustrial, so two of them load the
    // scene that is already active.
    for (Case c : {Case{"DerbyBombsAway", "DerbyIndustrial"}, Case{"DerbyIndustrial2", "DerbyIndustrial"},
                   Case{"DerbyHummers", "DerbyIndustrial"}, Case{"DerbyStadium2", "DerbyStadium"},
                   Case{"DerbyDockyard", "DerbyDockyard2"}, Case{"DerbyDockyard3", "DerbyDockyard2"},
                   Case{"DerbyDesert", "DerbyDesert"}, Case{"Garage", "Garage"}}) {
        loader->LoadLevelByName(std::string(c.requested));
        EXPECT_EQ(loader->SceneName, c.loaded);
        ASSERT_TRUE(FinishLoad()) << c.requested;
        EXPECT_EQ(run->ActiveScene(), c.loaded);
        ASSERT_NE(run->analytics.Last("SceneLoaded"), nullptr);
        EXPECT_EQ(run->analytics.Last("SceneLoaded")->Text("SceneName"), c.loaded);
        EXPECT_EQ(run->analytics.Last("SceneLoaded")->Text("Mode"), "singleplayer");
    }
}

// The ads are switched inside LoadLevelByName, before the scene changes: off for a derby map, on
// again for the garage.
TEST_F(SceneLoaderTest, ReturnAdsFollowTheRequestedNameWhenTheSettingIsOff) {
    SessionData::Instance->AppReturnAdsInPlayMode = false;
    loader->LoadLevelByName(std::string("DerbyBombsAway"));
    EXPECT_FALSE(run->ads.returnAdsEnabled());
    ASSERT_TRUE(run->RunUntilScene("DerbyIndustrial"));
    // The scene can be active while the loader is still finishing. These frames free it, so that
    // the Garage request is accepted.
    run->Frames(2);
    loader->LoadLevelByName(std::string("Garage"));
    EXPECT_TRUE(run->ads.returnAdsEnabled());
}

TEST_F(SceneLoaderTest, ReturnAdsAreLeftAloneWhenTheSettingIsOn) {
    // Switched off by hand, because a Garage request would switch it on if the setting were off.
    // Staying false shows the loader did not touch it.
    run->ads.SetReturnAdsEnabled(false);
    loader->LoadLevelByName(std::string("Garage"));
    EXPECT_FALSE(run->ads.returnAdsEnabled());
}

TEST_F(SceneLoaderTest, ANullNameReloadsTheActiveMap) {
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_FALSE(roots.empty());
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell. The name
    // is copied as well, since the object will be gone when it is needed.
    Ref<GameObject> old(roots.front());
    std::string rootName = roots.front()->name;
    loader->LoadLevelByName(std::nullopt);
    EXPECT_EQ(loader->SceneName, "NEWFREEMODE");
    ASSERT_TRUE(FinishLoad());
    EXPECT_EQ(run->ActiveScene(), "NEWFREEMODE");
    EXPECT_FALSE(old);  // a fresh copy of the map
    EXPECT_NE(GameObject::FindByPath(rootName), nullptr);
}

TEST_F(SceneLoaderTest, OnlyTheFirstOfTwoRequestsInAFrameLoads) {
    loader->LoadLevelByName(std::string("City"));
    loader->LoadLevelByName(std::string("Garage"));
    EXPECT_EQ(loader->SceneName, "City");
    ASSERT_TRUE(run->RunUntilScene("City"));
    // Time for a second load to show itself, had the Garage request been queued and not dropped.
    run->Frames(60);
    EXPECT_EQ(run->ActiveScene(), "City");
    EXPECT_EQ(run->analytics.Count("SceneLoaded"), 1);
}

TEST_F(SceneLoaderTest, CanvasesHideAtOnceAndTheBarFillsWhenActivationIsAllowed) {
    GameObject* canvas = GameObject::FindWithTag("canvas");
    ASSERT_NE(canvas, nullptr);
    loader->LoadLevelByName(std::string("City"));
    // Checked before any frame runs: the canvases hide and the panel opens within the call, so no
    // frame shows both.
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(loader->LoadPanel->activeSelf());
    EXPECT_LT(loader->loadImg->fillAmount, 0.1f);
    ASSERT_TRUE(run->RunUntilScene("City"));
    EXPECT_EQ(loader->loadImg->fillAmount, 1.0f);
}

TEST_F(SceneLoaderTest, ActivationWaitsForTheCloudStartUp) {
    // Start-up has already set this flag, so clearing it makes the next load wait as if the cloud
    // had not answered yet.
    GameData::Instance->_cloudInitComplete = false;
    ASSERT_TRUE(Camera::main());
    loader->LoadLevelByName(std::string("City"));
    run->Frames(60);
    EXPECT_EQ(run->ActiveScene(), "NEWFREEMODE");
    EXPECT_TRUE(loader->Busy);
    EXPECT_FALSE(Camera::main()) << "the map left behind the opaque panel is not drawn";
    GameData::Instance->_cloudInitComplete = true;
    // The tight limit of 1 shows that the load was otherwise ready and was waiting for the flag
    // alone.
    EXPECT_TRUE(run->RunUntilScene("City", 1));
    EXPECT_TRUE(Camera::main());
}

TEST_F(SceneLoaderTest, TheMusicStopsAndThePlayersCarHoldsStillBehindThePanel) {
    // Started here so that there is certainly music for the load to stop.
    Audio::PlayMusic("menu_theme", true);
    ASSERT_TRUE(CarContainer::Instance);
    GameObject& holder = CarContainer::Instance->gameObject();
    ASSERT_TRUE(holder.activeSelf());
    GameData::Instance->_cloudInitComplete = false;  // hold the load behind the panel
    loader->LoadLevelByName(std::string("City"));
    run->Frames(1);
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_FALSE(holder.activeSelf()) << "the car must not drive on behind the loading panel";
    GameData::Instance->_cloudInitComplete = true;
    EXPECT_TRUE(run->RunUntilScene("City"));
}

TEST_F(SceneLoaderTest, GoingOnWithoutTheCloudTellsTheProfile) {
    GameData::Instance->_cloudInitComplete = false;
    // The cloud flag stays false in this test, so the load can go on only by running into this
    // shortened limit.
    loader->serviceWaitLimit = 0.5f;
    loader->LoadLevelByName(std::string("City"));
    ASSERT_TRUE(run->RunUntilScene("City", 3));
    EXPECT_TRUE(GameData::Instance->playWithoutCloud) << "a late cloud read must not replace the record in play";
}

TEST_F(SceneLoaderTest, FakeProgressTakes151StepsToPassThreeQuarters) {
    // Hold the load so the fake progress runs on its own.
    GameData::Instance->_cloudInitComplete = false;
    // The run below lasts about 25 s. With a shorter wait limit the load would go on by itself and
    // fill the bar before the fake progress got there.
    loader->serviceWaitLimit = 1000;
    loader->LoadLevelByName(std::string("City"));
    int frames = 0;
    // The frame cap ends the loop if the bar stalls below three quarters; the check on the frame
    // count then fails.
    while (loader->loadImg->fillAmount <= 0.75f && frames < 2000) {
        run->Frames(1);
        ++frames;
    }
    // 151 steps of 0.15 s; at 30 frames a second each step waits 5 frames.
    EXPECT_NEAR(frames * test::GameRun::kFrame, 151 * 5 * test::GameRun::kFrame, 0.5);
    float reached = loader->loadImg->fillAmount;
    // 100 frames would hold 20 more steps, so a routine still running would have moved the bar.
    run->Frames(100);
    EXPECT_EQ(loader->loadImg->fillAmount, reached);  // the routine ended by itself
    EXPECT_TRUE(loader->fakeProgressCoroutine);       // but its handle stays set
}

// The loader must also become free again, or every later request would be dropped.
TEST_F(SceneLoaderTest, AnUnknownSceneEndsTheLoadWithoutSwitching) {
    loader->LoadLevelByName(std::string("NoSuchMap"));
    run->Frames(40);
    EXPECT_EQ(run->ActiveScene(), "NEWFREEMODE");
    EXPECT_FALSE(loader->Busy);
}

}  // namespace
}  // namespace crumple
