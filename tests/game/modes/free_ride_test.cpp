// The free ride played through the whole game: the map through the loader, pause, the exit
// confirmation, game over, restart and the way back to the garage, and what a later run of
// the game finds in the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/modes/exit_confirm_panel.h"
#include "game/modes/game_over_panel.h"
#include "game/modes/pause_panel.h"
#include "game/modes/score_canvas.h"
#include "game/modes/score_counter.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/prefs.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using test::GameRun;
using test::Active;
using test::Press;
using test::Shown;

// Counts frames of game time and of real time in two routines.
class Clocks : public Component {
public:
    int gameTicks = 0;
    int realTicks = 0;
    void Start() override {
        StartCoroutine(Count(false));
        StartCoroutine(Count(true));
    }

private:
    Routine Count(bool real) {
        for (;;) {
            if (real) {
                co_await RealSeconds{0.1f};
                ++realTicks;
            } else {
                co_await Seconds{0.1f};
                ++gameTicks;
            }
        }
    }
};

ScoreCounter* Counter() {
    CarContainer* container = CarContainer::Instance;
    return container && container->currCar ? container->currCar->GetComponent<ScoreCounter>() : nullptr;
}

class FreeRide : public ::testing::Test {
protected:
    FreeRide() {
        std::filesystem::create_directories(data);
        // Straight to the garage: no first-run pre-tutorial.
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }
    // Starts the game and drives to the map through the loader, as the map buttons will.
    std::unique_ptr<GameRun> Start(const char* map = "City") {
        auto run = std::make_unique<GameRun>(data, test::RunOptions{.language = "en"});
        run->Frames(2);
        if (GameObject* accept = GameObject::FindByPath("SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton");
            accept && accept->activeInHierarchy()) {
            accept->GetComponent<Button>()->Press();
        }
        EXPECT_TRUE(run->RunUntilScene("Garage"));
        run->Frames(40);  // the loading panel slides away before the loader takes a new scene
        SceneLoader::Instance->LoadLevelByName(map);
        EXPECT_TRUE(run->RunUntilScene(map));
        run->Frames(2);
        EXPECT_TRUE(test::SetOff());
        run->Frames(3);
        return run;
    }
    // A combo of one crash and plain driving, paid as it closes.
    void EarnCombo(GameRun& run, float points) {
        ASSERT_NE(Counter(), nullptr);
        Counter()->CrashScore(points);
        run.Frames(5 * 30);
    }

    test::TempDir dir;
    std::string data = dir.file("data");
};

TEST_F(FreeRide, MapHasTheCarWithItsCounterAndThePlayScreen) {
    auto run = Start("NEWFREEMODE");
    ASSERT_NE(CarContainer::Instance, nullptr);
    ASSERT_TRUE(CarContainer::Instance->currCar);
    EXPECT_NE(Counter(), nullptr);
    EXPECT_TRUE(Active("PlayCanvas/TopBar"));
    EXPECT_TRUE(Active("PlayCanvas/TouchControls"));
    EXPECT_FALSE(Active("PlayCanvas/PausePanel"));
    EXPECT_FALSE(Active("PlayCanvas/ExitConfirmPanel"));
    EXPECT_FALSE(Active("PlayCanvas/GameOverPanel"));
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), std::to_string(static_cast<int>(GameData::Money())));
}

TEST_F(FreeRide, PauseStopsGameTimeButNotRealTime) {
    auto run = Start();
    Clocks* clocks = GameObject::Create("Clocks")->AddComponent<Clocks>();
    run->Frames(30);
    ASSERT_GT(clocks->gameTicks, 5);
    ASSERT_TRUE(Press("PlayCanvas/TopBar/PauseButton"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Active("PlayCanvas/PausePanel"));
    EXPECT_TRUE(Active("PlayCanvas/TopBar/BackButton"));
    EXPECT_FALSE(Active("PlayCanvas/TopBar/PauseButton"));
    int game = clocks->gameTicks, real = clocks->realTicks;
    run->Frames(60);
    EXPECT_EQ(clocks->gameTicks, game) << "game-time routines wait";
    EXPECT_GE(clocks->realTicks, real + 15) << "real-time routines go on";
    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/ContinueButton"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Active("PlayCanvas/PausePanel"));
    EXPECT_TRUE(Active("PlayCanvas/TopBar/PauseButton"));
    run->Frames(30);
    EXPECT_GT(clocks->gameTicks, game);
}

TEST_F(FreeRide, LeavingAsksFirstThenEndsInTheGameOverPanelWithTheStuntMoney) {
    auto run = Start();
    EarnCombo(*run, 60);
    float earned = Counter()->MoneyScore;
    ASSERT_FLOAT_EQ(earned, 60) << "the crash is the whole combo";
    ASSERT_TRUE(Press("PlayCanvas/TopBar/PauseButton"));
    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/ExitButton"));
    EXPECT_TRUE(Active("PlayCanvas/ExitConfirmPanel"));
    EXPECT_EQ(Shown("PlayCanvas/ExitConfirmPanel/Panel/Title"), "Return to the garage?");
    ASSERT_TRUE(Press("PlayCanvas/ExitConfirmPanel/Panel/NoButton"));
    EXPECT_FALSE(Active("PlayCanvas/ExitConfirmPanel"));
    EXPECT_TRUE(Active("PlayCanvas/PausePanel"));

    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/ExitButton"));
    ASSERT_TRUE(Press("PlayCanvas/ExitConfirmPanel/Panel/YesButton"));
    EXPECT_FALSE(Active("PlayCanvas/ExitConfirmPanel"));
    EXPECT_FALSE(Active("PlayCanvas/PausePanel"));
    EXPECT_FALSE(Active("PlayCanvas/TouchControls")) << "hidden at game over";
    ASSERT_TRUE(Active("PlayCanvas/GameOverPanel"));
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/Title"), "CRASHED UP!");
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/RewardMoney"), "x " + std::to_string(static_cast<int>(std::round(earned))));
    EXPECT_TRUE(Active("PlayCanvas/GameOverPanel/Panel/RetryButton"));
    EXPECT_EQ(SceneLoader::Instance->GetCurrSceneName(), "City");
}

TEST_F(FreeRide, GameOverPaysOnceSavesAndDoublesThroughTheRewardedAd) {
    auto run = Start();
    EarnCombo(*run, 80);
    float earned = Counter()->MoneyScore;
    float money = GameData::Money();
    GameOverPanel& over = *GameOverPanel::Instance;
    over.Show(false);
    EXPECT_FLOAT_EQ(over.moneyReward, earned);
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "the stunt money was paid during play";
    over.Show(false);  // a second wreck report while it is up
    EXPECT_FLOAT_EQ(GameData::Money(), money);
    run->Frames(1);
    EXPECT_TRUE(Active("PlayCanvas/GameOverPanel/Panel/DoubleRewardButton"));

    ASSERT_TRUE(Press("PlayCanvas/GameOverPanel/Panel/DoubleRewardButton"));
    over.DoubleReward();  // a second tap before the ad has paid
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "the reward arrives in a later frame";
    run->Frames(2);
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[GameOverPanel].DoubleReward()");
    EXPECT_NEAR(GameData::Money(), money + earned, 0.01f);
    EXPECT_TRUE(over.RewardDoubled);
    EXPECT_FALSE(Active("PlayCanvas/GameOverPanel/Panel/DoubleRewardButton"));
    EXPECT_TRUE(Active("PlayCanvas/GameOverPanel/Panel/DoubledRewardText"));
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/RewardMoney"), "x " + std::to_string(static_cast<int>(std::round(2 * earned))));
}

TEST_F(FreeRide, WreckEndsThePlayInTheGameOverPanelWithItsMoney) {
    auto run = Start();
    EarnCombo(*run, 50);
    float earned = Counter()->MoneyScore;
    CarHealth* health = CarContainer::Instance->currCar->GetComponent<CarHealth>();
    ASSERT_NE(health, nullptr);
    Counter()->CrashScore(30);  // a combo running at the wreck is dropped
    health->WreckCar();
    run->Frames(2);
    EXPECT_FALSE(Active("PlayCanvas/TouchControls"));
    EXPECT_FALSE(ScoreCanvas::Instance->IsShown());
    EXPECT_FALSE(Active("PlayCanvas/GameOverPanel"));
    run->Frames(4 * 30);  // the wreck's 3 s of real time
    ASSERT_TRUE(Active("PlayCanvas/GameOverPanel"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(GameOverPanel::Instance->moneyReward, earned);
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/SPContainer/RewardSP"), "x " + std::to_string(static_cast<int>(std::round(earned))));
}

TEST_F(FreeRide, RestartReloadsTheSameMapForOneFuel) {
    auto run = Start();
    GameObject* before = GameObject::Find("FreeRide");
    ASSERT_NE(before, nullptr);
    Ref<GameObject> old(before);
    ASSERT_TRUE(Press("PlayCanvas/TopBar/PauseButton"));
    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/RestartButton"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel), GameConstants::MaxFuel - 1);
    ASSERT_TRUE(run->RunUntilScene("City", 5) && [&] {
        for (int i = 0; i < 300 && old; ++i) run->Frames(1);
        return !old;
    }());
    run->Frames(5);
    EXPECT_EQ(run->ActiveScene(), "City");
    EXPECT_NE(GameObject::Find("FreeRide"), nullptr);
    EXPECT_FALSE(Active("PlayCanvas/PausePanel"));
}

// The car is placed a little above the road and drops onto it as the map starts: no airtime,
// so the first combo is the player's own and a crash's points do not go to the best jump.
TEST_F(FreeRide, TheDropAtTheStartIsNoAirtime) {
    auto run = Start();
    run->Frames(30);
    ASSERT_NE(Counter(), nullptr);
    EXPECT_FLOAT_EQ(Counter()->score, 0);
    EXPECT_EQ(Counter()->lastScoretype, scoretype::drift);
    EarnCombo(*run, 30);
    EXPECT_EQ(GameData::BestCrash(), 30);
    EXPECT_EQ(GameData::BestJump(), 0);
}

// The reloaded map's screen and car listen to the damage before the old ones go away; the
// old ones leaving must not take the new listeners with them.
TEST_F(FreeRide, AfterARestartTheCarsHitsScoreAndItsWreckEndsInTheGameOverPanel) {
    auto run = Start();
    Ref<GameObject> oldCar(CarContainer::Instance->currCar.get());
    ASSERT_TRUE(Press("PlayCanvas/TopBar/PauseButton"));
    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/RestartButton"));
    for (int i = 0; i < 600 && oldCar; ++i) run->Frames(1);
    ASSERT_FALSE(oldCar);
    run->Frames(5);
    GameObject* car = CarContainer::Instance->currCar.get();
    ASSERT_NE(Counter(), nullptr);

    GameObject* wall = GameObject::Create("Wall");
    wall->transform().setPosition(car->transform().position() + Vector3{0, 0, 20});
    Collision hit;
    hit.collider = wall->AddComponent<BoxCollider>();
    int crashPoints = GameData::TotalCrashScore();
    car->GetComponent<BodyDamage>()->ProcessImpact({0, 0.5f, 2}, {0, 0, -15}, hit, 60);
    run->Frames(60);  // the crash is over: its points are stored
    EXPECT_EQ(GameData::TotalCrashScore() - crashPoints, 30) << "half the speed as crash points";

    car->GetComponent<CarHealth>()->WreckCar();
    run->Frames(4 * 30);
    EXPECT_TRUE(Active("PlayCanvas/GameOverPanel"));
}

TEST_F(FreeRide, BalanceAndRecordsOutliveTheProcess) {
    float money = 0;
    int bestCrash = 0;
    {
        auto run = Start();
        const float balance = GameData::Money();  // what the first-car choice gave
        EarnCombo(*run, 45);
        GameOverPanel::Instance->Show(false);  // as a wreck ends the play: the profile is saved
        ASSERT_TRUE(Press("PlayCanvas/GameOverPanel/Panel/GarageButton"));
        ASSERT_TRUE(run->RunUntilScene("Garage"));
        money = GameData::Money();
        bestCrash = GameData::BestCrash();
        ASSERT_FLOAT_EQ(money, balance + 45);
        ASSERT_EQ(bestCrash, 45);
    }
    auto again = Start();
    EXPECT_FLOAT_EQ(GameData::Money(), money);
    EXPECT_EQ(GameData::BestCrash(), bestCrash);
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), std::to_string(static_cast<int>(money)));
}

}  // namespace
}  // namespace crumple
