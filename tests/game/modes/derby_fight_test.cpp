// The offline derby on the tests' arena: the start panel, the bots, the win and the loss, the
// fight's pay and a derby trial's one-time reward.
#include <algorithm>

#include "game/content/car_catalog.h"
#include "game/modes/bomb_thrower.h"
#include "game/progression/game_constants.h"
#include "platform/vehicle.h"
#include "tests/game/modes/derby_fixture.h"

namespace crumple::test {
namespace {

using Map = SessionData::LastMapChoosePosition;

// Open() without an argument is a free fight, so the player picks the enemy count, there is no
// reward on the panel, and the car can't be driven until the start button is pressed.
TEST_F(DerbyTest, TheStartPanelHoldsTheCarAndTheFightSendsTheChosenBotsAfterIt) {
    Open();
    EXPECT_TRUE(Active(kPanel));
    EXPECT_EQ(Shown("StartCanvas/StartDerbyPanel/Title"), "DEMOLITION DERBY");
    EXPECT_EQ(Shown(kEnemies), "2");
    EXPECT_FALSE(Active("StartCanvas/StartDerbyPanel/OfflinePanel/Reward"));
    EXPECT_FALSE(CarContainer::Instance->currCarControllerV3()->canControl);
    EXPECT_TRUE(Derby().bots().empty()) << "no bots before the fight";

    // One press takes the default of 2 down to 1. The single bot, its spawn point and the "1/1"
    // further down all follow from this press.
    ASSERT_TRUE(Press(kMinus));
    Fight();
    EXPECT_FALSE(Active(kPanel));
    EXPECT_TRUE(CarContainer::Instance->currCarControllerV3()->canControl);
    EXPECT_TRUE(Derby().GameInProgress);
    // This has to stop the test on a mismatch, because the next line indexes the list.
    ASSERT_EQ(Derby().bots().size(), 1u);
    GameObject& bot = Derby().bots()[0]->gameObject();
    EXPECT_EQ(bot.tag, "AI");
    auto* driver = bot.GetComponent<AiDriver>();
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->mode, AiDriver::Mode::ChaseTarget);
    EXPECT_EQ(driver->targetTag, "Player");
    EXPECT_FLOAT_EQ(driver->detectorRadius, 500);
    // The half-unit tolerance allows for the two frames Fight() runs after the press, in which the
    // bot may already have moved a little.
    EXPECT_TRUE(Vector3::Distance(bot.transform().position(), GameObject::FindByPath("DerbyBots/SpawnPoints/Spawn0")->transform().position()) < 0.5f)
        << "bot 1 starts at spawn point 1";
    EXPECT_TRUE(Derby().bots()[0]->BotCanvas) << "a bot carries its hit-point bar";

    EXPECT_TRUE(Active("PlayCanvas/MissionTimer")) << "the fight's clock";
    EXPECT_FALSE(Active("PlayCanvas/MissionTimer/Star2")) << "a derby has no trial stars to earn";
    EXPECT_FALSE(Active("PlayCanvas/MissionTimer/Star3"));

    // 60 frames are one second. Fight() has already run 2, so the clock stands near 62 / 60 =
    // 1.03, inside the 0.05 allowed below.
    Frames(60);
    EXPECT_EQ(Shown("DerbyCanvas/EnemiesAlive"), "Enemies: 1/1");
    EXPECT_NEAR(Derby().time, 1.0f, 0.05f);
    EXPECT_EQ(driver->target(), CarContainer::PlayerCar()) << "the bot has found the player's car";
}

// All cases share one opened panel, and presses past either limit must change nothing. For example
// {4, 1}: 2 drops to 1, three more minuses leave it there, and one plus gives 2.
TEST_F(DerbyTest, TheEnemyCountStaysBetweenOneAndThree) {
    Open();
    struct Case {
        int minus, plus;
        int count;
    };
    // From the default of 2: the presses in order, minus first.
    for (Case c : {Case{1, 0, 1}, Case{5, 0, 1}, Case{0, 1, 3}, Case{0, 6, 3}, Case{4, 1, 2}, Case{0, 0, 2}}) {
        // The count and both buttons are put back by hand, since the case before may have ended at
        // a limit with one button switched off.
        Derby().BotsCount = 2;
        Find<Button>(kMinus)->interactable = Find<Button>(kPlus)->interactable = true;
        // The result of Press is ignored on purpose, as some cases go on pressing at the limit.
        for (int i = 0; i < c.minus; ++i) Press(kMinus);
        for (int i = 0; i < c.plus; ++i) Press(kPlus);
        EXPECT_EQ(Derby().BotsCount, c.count) << c.minus << " minus, " << c.plus << " plus";
        EXPECT_EQ(Shown(kEnemies), std::to_string(c.count));
        // Without a press the button states are just those set by hand above, so checking them
        // would prove nothing.
        if (c.minus + c.plus == 0) continue;
        EXPECT_EQ(Find<Button>(kMinus)->interactable, c.count > 1);
        EXPECT_EQ(Find<Button>(kPlus)->interactable, c.count < GameConstants::MaxDerbyEnemiesCount);
    }
}

TEST_F(DerbyTest, AFreeFightNeverDrawsThePlayersModelOrACarFarAboveThePlayersLevel) {
    Open();
    // One plus raises 2 to 3, the most a free fight allows, which gives a repeated model the best
    // chance to show up.
    ASSERT_TRUE(Press(kPlus));
    Fight();
    ASSERT_EQ(Derby().bots().size(), 3u);
    std::vector<std::string> models;
    for (const Ref<CarHealth>& bot : Derby().bots()) {
        std::string model = bot->GetComponent<CarStats>()->CarName;
        EXPECT_NE(model, CarContainer::OfflineCarName());
        const CarEntry* car = CarCatalog::Find(model);
        ASSERT_TRUE(car);
        EXPECT_LE(car->levelRequired, GameData::Level() + 10) << model;
        models.push_back(model);
    }
    // Sorting puts equal names side by side, so adjacent_find reaches the end only if all the
    // models differ.
    std::sort(models.begin(), models.end());
    EXPECT_EQ(std::adjacent_find(models.begin(), models.end()), models.end()) << "no model twice";
}

TEST_F(DerbyTest, EveryBotWreckedWinsOnceInSlowMotionThenTheWinnersPanelPaysTheFight) {
    Open();
    Fight();
    Frames(60 * 10);  // ten seconds of fight
    // Both balances are read before the wrecks, so that the differences checked at the end are the
    // fight's pay alone.
    float money = GameData::Money(), exp = GameData::TotalExp();
    WreckAllBots();
    Frames(3);
    EXPECT_TRUE(Derby().allBotsCrashed);
    EXPECT_FALSE(Derby().GameInProgress);
    EXPECT_FLOAT_EQ(Time::timeScale(), DerbyBotsContainer::kWinTimeScale);
    EXPECT_EQ(reports["win"], 1);
    // The report arrives with its barrel flag false and its won flag true, as nothing in this
    // fight touched a barrel.
    EXPECT_EQ(reports["won without barrels"], 1);
    EXPECT_FLOAT_EQ(winHp, PlayerHealth().GetHPPercent()) << "the player's hit points as a percentage";
    EXPECT_FALSE(GameOverShown());
    // Taken once the fight is over but before the panel pays, so it is the time the pay is worked
    // out from.
    float fightTime = Derby().time;

    // The delay runs in real time. Counted in game time it would stretch with the slow motion.
    RealSeconds(DerbyBotsContainer::kWinDelay);
    ASSERT_TRUE(GameOverShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/Title"), "WINNER!");
    EXPECT_EQ(reports["win"], 1) << "the win is reported once";
    // One per second of fight and 200 for each of the two default bots: a little over 10 seconds
    // gives about 410, added to the money and to the experience alike.
    float pay = fightTime + 200 * 2;
    EXPECT_NEAR(GameData::Money(), money + pay, 0.01f);
    EXPECT_NEAR(GameData::TotalExp(), exp + pay, 0.01f);
}

TEST_F(DerbyTest, ThePlayersWreckLosesAndPaysTheTimeAndTheBotsWrecked) {
    Open();
    Fight();
    Frames(60 * 4);
    // Only one of the two bots is wrecked, so the fight goes on and the loss has exactly one wreck
    // to pay for.
    Derby().bots()[0]->WreckCar();
    Frames(60 * 2);
    float money = GameData::Money();
    PlayerHealth().WreckCar();
    Frames(2);
    EXPECT_FALSE(Derby().GameInProgress) << "the wreck stops the fight";
    // About 6 seconds of fight, so the loss pays roughly 6 + 200 = 206.
    float fightTime = Derby().time;
    RealSeconds(CarHealth::kGameOverDelay);
    ASSERT_TRUE(GameOverShown());
    EXPECT_EQ(Shown("PlayCanvas/GameOverPanel/Panel/Title"), "CRASHED UP!");
    EXPECT_EQ(reports["win"], 0);
    EXPECT_EQ(Derby().botsCrashed, 1);
    EXPECT_NEAR(GameData::Money(), money + fightTime + 200, 0.01f);
}

// The second run loads the arena again, but the trial's stars stay in the game data. That is how
// the panel knows the reward has been taken, while time and wrecks are still paid.
TEST_F(DerbyTest, ADerbyTrialFightsItsRecordsBotsAndPaysItsRewardOnlyTheFirstTime) {
    const DerbyTrialData& trial = GameData::Instance->derbyTrialDatas[5];
    for (int run = 0; run < 2; ++run) {
        Open(5);
        // Trials are indexed from 0 and titled from 1, so index 5 is "Trial 6".
        EXPECT_EQ(Shown("StartCanvas/StartDerbyPanel/Title"), "Trial 6");
        EXPECT_EQ(Shown(kEnemies), std::to_string(trial.DerbyTrialBotNames.size()));
        // A trial's enemy count comes from its record, so the plus and minus buttons are hidden.
        EXPECT_FALSE(Active("StartCanvas/StartDerbyPanel/OfflinePanel/Enemies/Change"));
        EXPECT_EQ(Active("StartCanvas/StartDerbyPanel/OfflinePanel/Reward"), run == 0) << "the reward shows until won";
        Fight();
        ASSERT_EQ(Derby().BotsCount, static_cast<int>(trial.DerbyTrialBotNames.size()));
        for (std::size_t i = 0; i < Derby().bots().size(); ++i) {
            EXPECT_EQ(Derby().bots()[i]->GetComponent<CarStats>()->CarName, trial.DerbyTrialBotNames[i]);
            EXPECT_FLOAT_EQ(Derby().bots()[i]->GetComponent<AiDriver>()->wideRayLength, 10);
        }
        float money = GameData::Money();
        WreckAllBots();
        Frames(2);
        float fight = Derby().time + 200 * Derby().BotsCount;
        RealSeconds(DerbyBotsContainer::kWinDelay);
        ASSERT_TRUE(GameOverShown());
        float reward = run == 0 ? trial.Reward : 0;
        EXPECT_NEAR(GameData::Money(), money + fight + reward, 0.01f) << "run " << run;
        EXPECT_EQ(GameData::GetTrialStarsCount(Map::Trials_Derby, 5), 3);
        EXPECT_TRUE(Active("PlayCanvas/GameOverPanel/Panel/ContinueButton")) << "on to the next trial";
        // The game over panel leaves the time scale at 0 after a win. The next run's frames need
        // game time moving again.
        Time::setTimeScale(1);
    }
}

TEST_F(DerbyTest, ATrialWithMoreBotsThanSpawnPointsSpawnsWhatFitsAndSaysSo) {
    // The record is changed before Open(), so the panel and the fight both work from nine names
    // against seven spawn points.
    GameData::Instance->derbyTrialDatas[0].DerbyTrialBotNames.assign(9, "L06");
    Open(0);
    Fight();
    // The count must fall to 7 along with the cars. A win that waited for nine wrecks could not
    // come from seven bots.
    EXPECT_EQ(Derby().BotsCount, 7);
    EXPECT_EQ(Derby().bots().size(), 7u);
    EXPECT_TRUE(Logged("derby trial 0 has 9 bots but the arena 7 spawn points"));
    WreckAllBots();
    Frames(2);
    EXPECT_TRUE(Derby().allBotsCrashed) << "the fight is still winnable";
}

TEST_F(DerbyTest, ThePreTutorialsDerbyFightsItsOwnRecord) {
    // The flag is set before the scene loads, so the panel already finds it when it fills itself
    // in.
    GameData::setIsPreTutorialStarted(true);
    Open(0);
    EXPECT_EQ(Shown("StartCanvas/StartDerbyPanel/Title"), "") << "no title before the pre-tutorial is done";
    EXPECT_FALSE(Active("StartCanvas/StartDerbyPanel/OfflinePanel/Reward/Exp"));
    Fight();
    // Trial index 0 was opened, yet the bots must come from this separate record and not from the
    // first entry of the trial list.
    const DerbyTrialData& pre = GameData::Instance->preTutorialderbyTrialData;
    ASSERT_EQ(Derby().bots().size(), pre.DerbyTrialBotNames.size());
    EXPECT_EQ(Derby().bots()[0]->GetComponent<CarStats>()->CarName, pre.DerbyTrialBotNames[0]);
}

TEST_F(DerbyTest, OnTheBombsArenaTheFightSwitchesTheThrowerOnAndItThrowsEveryTenSeconds) {
    // Both rounds load the same fixture scene. Only the map name differs, so it alone decides
    // whether the thrower is switched on.
    for (bool bombs : {false, true}) {
        SessionData::LegacyMapName = bombs ? "DerbyBombsAway" : "DerbyIndustrial";
        Open();
        GameObject* thrower = GameObject::FindByPath("BombThrower");
        ASSERT_TRUE(thrower);
        EXPECT_FALSE(thrower->activeSelf());
        Fight();
        EXPECT_EQ(thrower->activeSelf(), bombs) << SessionData::LegacyMapName;
        if (!bombs) continue;
        auto bombsOut = [] {
            int n = 0;
            // The comparison adds 1 or 0 for each object. Only root objects are looked at, so a
            // bomb parented to something else would not be counted.
            for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) n += root->name == "Bomb";
            return n;
        };
        // With the 2 frames from Fight() this is 542 frames, about 9.03 seconds, still short of
        // the first throw. The next 65 make 607, about 10.1 seconds, just past it and far from a
        // second.
        Frames(60 * 9);
        EXPECT_EQ(bombsOut(), 0);
        Frames(60 * 1 + 5);
        EXPECT_EQ(bombsOut(), 1) << "one barrel after ten seconds";
    }
}

}  // namespace
}  // namespace crumple::test
