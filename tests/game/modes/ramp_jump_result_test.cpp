// The ramp-jump arena's result: the finish panel's figures and what they pay, the arena's
// records (each written only when beaten), a test drive, the doubled reward and the ways on.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"
#include "game/services/interstitial_timer.h"
#include "platform/prefs.h"
#include "tests/game/modes/ramp_jump_fixture.h"

namespace crumple::test {
namespace {

// The tests seed and read the records through these preference keys directly, so they must match
// the keys the controller writes, or the record checks would look at values the game does not
// touch.
constexpr const char* kBestJump = "_best_jump_on_map_RampJumpYard";
constexpr const char* kBestSpeed = "_best_launchspeed_on_map_RampJumpYard";

// Runs the result without a real jump: Finish() puts the figures into the controller, and
// Restart() reloads the arena and starts the next attempt. Both need OpenAndStart() first, so that
// a controller exists.
class RampJumpResult : public RampJumpTest {
protected:
    // An attempt with these figures, crashed and come to rest, up to its finish panel.
    void Finish(float speed, float metres, float bonus) {
        RampJumpGameController& game = Game();
        game.launched = true;
        game.launchSpeed = speed;
        game.bonus = bonus;
        game.FinishGame();
        // The distance goes in after FinishGame() and still counts: 80, 30 and 25 pay 135. The sum
        // is therefore taken during the wait below, and a distance set after that wait would come
        // too late for the pay and the records.
        game.distance = metres;
        Seconds(3.2f);
        // A failed ASSERT leaves just this helper, not the test that called it, so checks further
        // on may fail as a consequence.
        ASSERT_TRUE(Active("RampJumpCanvas/FinishPanel"));
    }
    void Restart() {
        Game().Restart();
        // The finished attempt can still be on screen right after Restart(). The wait therefore
        // asks for a controller that has not started, with the start panel up and the finish panel
        // gone, before the button is pressed.
        ASSERT_TRUE(SecondsUntil([] { return RampJumpGameController::Instance && !Game().gameIsStarted &&
                                              Active("RampJumpCanvas/StartGamePanel") &&
                                              !Active("RampJumpCanvas/FinishPanel"); }, 20));
        ASSERT_TRUE(Press("RampJumpCanvas/StartGamePanel/StartButton"));
        run->Frames(2);
    }
};

TEST_F(RampJumpResult, TheFinishPanelShowsTheFiguresAndPaysTheirSumAsMoneyAndExperience) {
    OpenAndStart();
    // The balances are noted before the jump, so the checks below measure what this attempt added
    // and do not depend on what the profile started with.
    float money = GameData::Money(), exp = GameData::TotalExp();
    LaunchAt(40);
    CrashIntoWall(50);
    ASSERT_TRUE(SecondsUntil([] { return Active("RampJumpCanvas/FinishPanel"); }, 20));
    RampJumpGameController& game = Game();
    // The sum is read back from the controller because this jump runs through physics and its
    // exact figures are not known beforehand. Speed, distance and bonus are added as plain
    // numbers, whatever their units.
    float sum = game.launchSpeed + game.distance + game.bonus;
    EXPECT_GT(game.distance, 20);
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/LaunchSpeed/Value"), RoundedText(game.launchSpeed) + " km/h");
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Distance/Value"), RoundedText(game.distance) + " M");
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Bonus/Value"), "0");
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Totals/MoneyTotal"), "x " + RoundedText(sum));
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Totals/SPTotal"), "x " + RoundedText(sum));
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/DoubleRewardText/DoubledMoney"), "x " + RoundedText(2 * sum));
    EXPECT_NEAR(GameData::Money(), money + sum, 0.01f);
    EXPECT_NEAR(GameData::TotalExp(), exp + sum, 0.01f);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(kBestSpeed), game.launchSpeed);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(kBestJump), game.distance);
    EXPECT_TRUE(Active("RampJumpCanvas/FinishPanel/Panel/RetryButton"));
    EXPECT_TRUE(Active("RampJumpCanvas/FinishPanel/Panel/DoubleRewardButton"));
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel/Panel/DoubledRewardText"));
}

TEST_F(RampJumpResult, EachRecordIsWrittenOnlyWhenBeatenAndOnItsOwn) {
    // The want fields are what the preferences must hold afterwards. In the first row 120 beats
    // 100 but 40 does not beat 50, so they end as 120 and 50; the second row is the mirror case
    // and ends as 100 and 60.
    struct Case { float storedSpeed, storedJump, speed, jump, wantSpeed, wantJump; const char* why; };
    const Case cases[] = {
        {100, 50, 120, 40, 120, 50, "a faster launch, a shorter jump: the speed only"},
        {100, 50, 90, 60, 100, 60, "a slower launch, a longer jump: the distance only"},
        {100, 50, 100, 50, 100, 50, "equal is not beaten"},
    };
    OpenAndStart();
    for (const Case& c : cases) {
        // Both records are seeded again for each row, because the row before leaves its own
        // results behind, such as 120 and 50 after the first.
        PrefsStore::SetFloat(kBestSpeed, c.storedSpeed);
        PrefsStore::SetFloat(kBestJump, c.storedJump);
        Restart();  // the records are read as the scene starts
        Finish(c.speed, c.jump, 0);
        EXPECT_FLOAT_EQ(PrefsStore::GetFloat(kBestSpeed), c.wantSpeed) << c.why;
        EXPECT_FLOAT_EQ(PrefsStore::GetFloat(kBestJump), c.wantJump) << c.why;
    }
}

TEST_F(RampJumpResult, InATestDriveRetryIsHiddenButTheRewardIsPaid) {
    OpenAndStart();
    // The flag is set once the attempt is running but before it finishes, which is early enough
    // for the finish panel to take it into account.
    SessionData::Instance->IsTestDrive = true;
    float money = GameData::Money();
    Finish(80, 30, 25);
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel/Panel/RetryButton"));
    EXPECT_TRUE(Active("RampJumpCanvas/FinishPanel/Panel/GarageButton"));
    // The reward is the sum of the three figures passed in: 80 + 30 + 25 = 135.
    EXPECT_NEAR(GameData::Money(), money + 135, 0.01f);
}

TEST_F(RampJumpResult, TheRewardedAdPaysTheRewardOnceMore) {
    OpenAndStart();
    float money = GameData::Money(), exp = GameData::TotalExp();
    Finish(80, 30, 25);
    ASSERT_TRUE(Press("RampJumpCanvas/FinishPanel/Panel/DoubleRewardButton"));
    Game().DoubleReward();  // a second tap before the ad has paid
    Seconds(0.5f);
    EXPECT_TRUE(Game().RewardDoubled);
    // The finish pays 135 and the ad pays 135 more, which makes 270. Had the second tap counted as
    // well, the gain would be 405.
    EXPECT_NEAR(GameData::Money(), money + 270, 0.01f) << "paid twice in all, not three times";
    EXPECT_NEAR(GameData::TotalExp(), exp + 270, 0.01f);
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel/Panel/DoubleRewardButton"));
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel/Panel/DoubleRewardText"));
    EXPECT_TRUE(Active("RampJumpCanvas/FinishPanel/Panel/DoubledRewardText"));
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Totals/MoneyTotal"), "x 270");
    EXPECT_EQ(Shown("RampJumpCanvas/FinishPanel/Panel/Totals/SPTotal"), "x 270");
    // The button is hidden by now, so the method is called directly to show that the controller
    // itself refuses a further payment.
    Game().DoubleReward();
    Seconds(0.5f);
    EXPECT_NEAR(GameData::Money(), money + 270, 0.01f) << "once doubled, the button pays no more";
}

TEST_F(RampJumpResult, LeavingOffersAnInterstitialUnlessTheRewardWasDoubled) {
    // A null placement means that no interstitial may appear; otherwise it is the exact placement
    // text the ad controller must have been given.
    struct Case { bool doubled; bool toGarage; const char* placement; };
    const Case cases[] = {
        {false, false, "[RampJumpGameController].Restart()"},
        {true, false, nullptr},
        {false, true, "[RampJumpGameController].Back2Garage()"},
        {true, true, nullptr},
    };
    OpenAndStart();
    for (const Case& c : cases) {
        std::string what = std::string(c.doubled ? "doubled, " : "") + (c.toGarage ? "to the garage" : "restart");
        // A row that left for the garage makes the next one begin there, as the fourth does after
        // the third, so the yard is loaded and started again first. After a restart row the
        // attempt is already running.
        if (run->ActiveScene() == "Garage") {
            run->Frames(40);  // the loader takes a new scene once its panel has gone
            SceneLoader::Instance->LoadLevelByName(kYard);
            ASSERT_TRUE(run->RunUntilScene(kYard));
            run->Frames(2);
            ASSERT_TRUE(Press("RampJumpCanvas/StartGamePanel/StartButton"));
            run->Frames(2);
        }
        Finish(80, 30, 25);
        if (c.doubled) {
            ASSERT_TRUE(Press("RampJumpCanvas/FinishPanel/Panel/DoubleRewardButton"));
            Seconds(0.5f);
            ASSERT_TRUE(Game().RewardDoubled);
        }
        // The timer is pushed far ahead just before leaving, so that in the doubled rows a missing
        // ad comes from the doubling and not from an interval that has not run out.
        InterstitialTimer::Instance->time = 1000;  // one is due
        // The count runs on over the rows, so it is noted here and the check below looks at the
        // difference: one more, or none.
        int shown = AdController::Instance->interstitialAdsShown;
        if (c.toGarage) {
            Game().Back2Garage();
            ASSERT_TRUE(run->RunUntilScene("Garage")) << what;
        } else {
            Game().Restart();
            ASSERT_TRUE(SecondsUntil([] { return RampJumpGameController::Instance && !Game().gameIsStarted &&
                                                  Active("RampJumpCanvas/StartGamePanel"); }, 20)) << what;
            ASSERT_TRUE(Press("RampJumpCanvas/StartGamePanel/StartButton"));
            run->Frames(2);
        }
        EXPECT_EQ(AdController::Instance->interstitialAdsShown, shown + (c.placement ? 1 : 0)) << what;
        if (c.placement) {
            EXPECT_EQ(AdController::Instance->adPlaceShown, c.placement) << what;
        }
    }
}

// Presses the button itself, where the test above calls Back2Garage() directly, and so covers the
// link from the panel to the scene change.
TEST_F(RampJumpResult, TheGarageButtonLeavesForTheGarage) {
    OpenAndStart();
    Finish(80, 30, 25);
    ASSERT_TRUE(Press("RampJumpCanvas/FinishPanel/Panel/GarageButton"));
    EXPECT_TRUE(run->RunUntilScene("Garage"));
}

}  // namespace
}  // namespace crumple::test
