/*
 * Checks how drifting, flying and hits become points, combos, pay and records. The fixture feeds
 * the counter fixed steps of 1/60 s, while CrashScore() adds a hit at once; results are read from
 * the score display, the profile and the counter. A combo closes after three seconds of idle
 * steps, and that is when it is paid, whereas crash totals follow a shorter clock of their own.
 * Because time moves by explicit steps, the order and length of the calls in a test are what it is
 * testing. Some tests call the display or the number helpers directly, and the last runs during
 * the pre-tutorial with the counter's steps off.
 */
#include "tests/game/modes/stunt_fixture.h"

#include <climits>
#include <limits>

#include "game/modes/whole_numbers.h"

namespace crumple::test {
namespace {

TEST_F(StuntTest, DriftPaysAfterThreeSecondsOfPlainDriving) {
    float before = GameData::Money();
    Drift(2.5f);  // 25 points
    EXPECT_TRUE(ScoreCanvas::Instance->IsShown());
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Title"), "DRIFT!");
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Score"), "25");
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Multiplicator"), "X1");
    Idle(2.9f);
    EXPECT_FLOAT_EQ(GameData::Money(), before) << "not paid while the combo timer runs";
    // The timer image shows the share of the three seconds still left: after 2.9 s that is 0.1 /
    // 3, about 0.03.
    EXPECT_NEAR(ScoreCanvas::Instance->timerImage->fillAmount, 0.1f / 3, 0.01f);
    // This brings the idle time to 3.2 s, past the three seconds, so the combo closes and is paid
    // within this call.
    Idle(0.3f);
    EXPECT_NEAR(GameData::Money() - before, 25, 0.01f);
    EXPECT_NEAR(GameData::TotalExp(), 25, 0.01f);
    EXPECT_NEAR(car->MoneyScore, 25, 0.01f);
    EXPECT_NEAR(car->SPscore, 25, 0.01f);
    // 150 float steps of 1/60 s add up to just under 25, and records truncate.
    EXPECT_EQ(GameData::BestDrift(), 24);
    EXPECT_EQ(GameData::BestCombo(), 1);
    EXPECT_FALSE(ScoreCanvas::Instance->IsShown());
    EXPECT_TRUE(car->reseted);
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), std::to_string(TruncateToInt(GameData::Money())));
}

TEST_F(StuntTest, ShortDriftHasNoPopupButItsPointsStayInTheCombo) {
    Drift(1.0f);  // exactly 10 points: not more than 10
    EXPECT_FALSE(ScoreCanvas::Instance->IsShown());
    Idle(0.1f);
    Fly(2.0f);  // straight into airtime: the 10-point drift gets no popup of its own
    EXPECT_FALSE(PopupShown());
    // The 10 drift points and the 20 for two seconds in the air share one combo, which is why 30
    // is paid although the drift alone was too small for a popup or a record.
    EXPECT_NEAR(car->score, 30, 0.01f);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Title"), "AIRTIME!");
    CloseCombo();
    EXPECT_NEAR(GameData::Money(), 30, 0.01f);
    EXPECT_EQ(GameData::BestDrift(), 0);
    EXPECT_EQ(GameData::BestJump(), 19) << "just under 20 points, truncated";
}

TEST_F(StuntTest, ComboOfTenOrLessPaysNothingYetCountsForBestCombo) {
    // Two hits 0.3 s apart: 4 + 5 points, multiplier 2.
    car->CrashScore(4);
    Idle(0.3f);
    car->CrashScore(5);
    // The 0.3 s pause is longer than the quarter second between counted hits, so the second hit
    // raises the multiplier. The limit of ten applies to the plain sum: 4 + 5 = 9 pays nothing,
    // even though 9 times 2 would be above ten.
    EXPECT_EQ(car->multiplicator, 2);
    CloseCombo();
    EXPECT_FLOAT_EQ(GameData::Money(), 0);
    EXPECT_FLOAT_EQ(GameData::TotalExp(), 0);
    EXPECT_FLOAT_EQ(car->MoneyScore, 0);
    EXPECT_EQ(GameData::BestCombo(), 2);
    EXPECT_EQ(car->multiplicator, 0);
}

TEST_F(StuntTest, ChangeOfActionRaisesTheMultiplierOnlyAfterAPause) {
    struct Case {
        float gap;
        int multiplier;
    };
    // The gaps close in on the pause that counts: 0.15 s (9 steps) is too short and 0.2 s (12
    // steps) is enough. The 2.5 s gap is still under three seconds, so the combo is alive and goes
    // on to 2.
    for (Case c : {Case{0.0f, 1}, Case{0.15f, 1}, Case{0.2f, 2}, Case{2.5f, 2}}) {
        SCOPED_TRACE(c.gap);
        Drift(2);
        Idle(c.gap);
        Fly(2);
        EXPECT_EQ(car->multiplicator, c.multiplier);
        EXPECT_TRUE(PopupShown()) << "the 20-point drift has its popup";
        EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/PreviousScore/Score"), "20");
        CloseCombo();
        // The popup is hidden by hand, as one left over from this row would let the next row's
        // popup check pass without a new one.
        ScoreCanvas::Instance->PreviousScore->Hide();
    }
    EXPECT_EQ(GameData::BestCombo(), 2);
}

TEST_F(StuntTest, SameActionAfterAPauseKeepsAddingUp) {
    Drift(1.5f);
    Idle(1.0f);
    Drift(1.5f);
    // The pause alone does not raise the multiplier; the kind of action has to change too. Both
    // drifts give 15 points and run on as one action of 30.
    EXPECT_EQ(car->multiplicator, 1);
    EXPECT_NEAR(car->currActionScore, 30, 0.01f);
    EXPECT_FALSE(PopupShown());
}

TEST_F(StuntTest, FirstHitTitlesTheComboAndLaterHitsNeedAQuarterSecond) {
    car->CrashScore(30);
    EXPECT_EQ(car->multiplicator, 1);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Title"), "CRASH!");
    EXPECT_FALSE(PopupShown()) << "the first hit has no popup";
    Idle(0.2f);
    car->CrashScore(12);
    EXPECT_EQ(car->multiplicator, 1) << "0.2 s after the last hit";
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/PreviousScore/Title"), "CRASH!");
    // Fifteen steps bring the pause to the quarter second, so this hit counts towards the
    // multiplier where the one after 0.2 s did not.
    Idle(0.25f);
    car->CrashScore(12);
    EXPECT_EQ(car->multiplicator, 2);
    // The display keeps the title of the last drift or airtime kind (drift, as none ran yet).
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Title"), "DRIFT!");
    Idle(ScoreCounter::crash_delay_refreshTime + 0.05f);  // the crash is over
    // The total adds up the hits, 30 + 12 + 12 = 54, while the best crash is the largest single
    // hit, 30.
    EXPECT_EQ(GameData::TotalCrashScore(), 54);
    EXPECT_EQ(GameData::BestCrash(), 30);
}

// The hits of a crash are stored together once it is over, and never lost when the play
// ends first: leaving the scene (or quitting) stores them as the car goes.
TEST_F(StuntTest, ACrashsPointsAreStoredWhenItEndsOrWhenTheCarGoes) {
    // The stored best lies between the two hits: 20 does not beat 25, but 30 does. The total takes
    // both, which gives 50.
    GameData::setBestCrash(25);
    car->CrashScore(20);
    Idle(0.1f);
    car->CrashScore(30);
    Idle(ScoreCounter::crash_delay_refreshTime + 0.05f);
    EXPECT_EQ(GameData::TotalCrashScore(), 50);
    EXPECT_EQ(GameData::BestCrash(), 30);
    // No idle time follows these two hits, so it is the removal of the car that has to store them:
    // 50 + 7 + 8 = 65.
    car->CrashScore(7);
    car->CrashScore(8);
    Destroy(&car->gameObject());
    // The fixture's pointer is cleared because the counter goes with its object; the frame after
    // it lets the removal happen before the totals are read.
    car = nullptr;
    Frames(1);
    EXPECT_EQ(GameData::TotalCrashScore(), 65);
    EXPECT_EQ(GameData::BestCrash(), 30);
}

TEST_F(StuntTest, DriftingEarnsNothingDuringTheDebounceButIdleTimeRuns) {
    car->CrashScore(20);
    Drift(0.5f);
    EXPECT_NEAR(car->score, 20, 0.01f) << "the debounce holds drift points back";
    EXPECT_FLOAT_EQ(car->delay2continue, 0);
    Idle(0.5f);
    EXPECT_NEAR(car->delay2continue, 0.5f, 0.02f) << "idle steps count during the debounce";
    Drift(1.0f);
    // A second of drifting is worth about 10 points at full rate. Asking for just more than 5
    // proves that earning has resumed without fixing the exact step at which it did.
    EXPECT_GT(car->score, 20 + 5) << "drifting earns again once 0.75 s have passed";
    EXPECT_FALSE(car->crash_delay);
    EXPECT_GE(car->crash_delay_long, ScoreCounter::crash_delay_refreshTime);
    EXPECT_LT(car->crash_delay_long, ScoreCounter::crash_delay_refreshTime + 2 * kStep) << "it stops just past 0.75";
}

TEST_F(StuntTest, ComboEndingOnACrashIsPaidInFullUnderTheLastKind) {
    Fly(2);       // 20 airtime points
    car->CrashScore(35.5f);
    CloseCombo();
    EXPECT_NEAR(GameData::Money(), 55.5f, 0.01f) << "the hit replaces the action's points, not the combo's";
    // The hit's 35.5 points take the place of the flight's 20 as the current action, so the
    // airtime record becomes 35, truncated, while the pay still holds both.
    EXPECT_EQ(GameData::BestJump(), 35) << "the crash's points, reported as the last airtime";
    EXPECT_EQ(GameData::BestDrift(), 0);
}

TEST_F(StuntTest, ScreenRoundsWhilePaymentsKeepFractions) {
    car->CrashScore(10.6f);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Score"), "11");
    Idle(0.3f);
    car->CrashScore(10.3f);
    // The display rounds the sum and not the parts: 10.6 + 10.3 = 20.9 shows as 21, while the
    // popup rounds the single hit of 10.3 to 10.
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Score"), "21");
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/PreviousScore/Score"), "10");
    CloseCombo();
    EXPECT_NEAR(GameData::Money(), 20.9f, 1e-4f);
    EXPECT_NEAR(GameData::TotalExp(), 20.9f, 1e-4f);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/MoneyReward"), "21");
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), "20") << "the balance is shown truncated";
    EXPECT_EQ(GameData::BestCrash(), 10);
    EXPECT_EQ(GameData::TotalCrashScore(), 20);
}

TEST_F(StuntTest, WreckedCarNeitherScoresNorPays) {
    bool wrecked = false;
    // The callback reads the local by reference, so the test can wreck the car in the middle of a
    // running combo. Those 20 points would be enough to pay if the car were whole.
    car->_carHealth = [&wrecked] { return wrecked; };
    Drift(2);
    wrecked = true;
    car->CrashScore(50);
    CloseCombo();
    EXPECT_FLOAT_EQ(GameData::Money(), 0);
    EXPECT_EQ(GameData::TotalCrashScore(), 0);
    EXPECT_NEAR(car->score, 20, 0.01f) << "the running combo is dropped, not paid";
}

TEST_F(StuntTest, CoinAndMoneyPopupsShowWholeNumbers) {
    ScoreCanvas::ShowCoinReward(499.6f);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/CoinReward"), "+ 500");
    EXPECT_EQ(ScoreCanvas::Instance->coinRewardAnimator->currentState(), "CoinAnim");
    ScoreCanvas::ShowMoneyReward(12.4f);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/MoneyReward"), "12");
    EXPECT_EQ(ScoreCanvas::Instance->MoneyReward->currentState(), "MoneyAnim");
}

TEST_F(StuntTest, LaunchKeepsTheTitleButNamesItsPopup) {
    ScoreCanvas::ShowScore(5, scoretype::crash, 1, 1);
    // A launch speed changes the points on the panel but not its title, so the crash title set
    // just before must still stand. The popup has a title for each kind used here.
    ScoreCanvas::ShowScore(80, scoretype::launchspeed, 1, 1);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/ScorePanel/Title"), "CRASH!");
    ScoreCanvas::Instance->PreviousScore->ShowPrevScore(80, scoretype::launchspeed);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/PreviousScore/Title"), "LAUNCH!");
    ScoreCanvas::Instance->PreviousScore->ShowPrevScore(1, scoretype::barrelroll);
    EXPECT_EQ(Shown("PlayCanvas/ScoreCanvas/PreviousScore/Title"), "BARREL ROLL!");
}

TEST(WholeNumbers, TruncateTowardZeroAndTheLeastIntegerForWhatDoesNotFit) {
    EXPECT_EQ(TruncateToInt(10.99f), 10);
    EXPECT_EQ(TruncateToInt(-10.99f), -10);
    // Infinity, NaN and 3e9, which is above the largest int of 2147483647, have no int value, and
    // a plain cast of them is undefined in C++. The helper has to give INT_MIN for them on
    // purpose.
    EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::infinity()), INT_MIN);
    EXPECT_EQ(TruncateToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(TruncateToInt(3e9f), INT_MIN);
    EXPECT_EQ(RoundedText(10.5f), "11");
    // A small negative number must come out as a plain 0, without the minus sign that formatting a
    // rounded float can leave.
    EXPECT_EQ(RoundedText(-0.4f), "0");
}

class PreTutorialStuntTest : public StuntTest {
protected:
    // The pre-tutorial state goes in before the base SetUp(), because that builds the scene and
    // the counter, and the counter must find the pre-tutorial under way to switch its steps off.
    void SetUp() override {
        GameData::setIsPreTutorialStarted(true);
        GameData::setPreTutorialStep(0);
        StuntTest::SetUp();
    }
};

TEST_F(PreTutorialStuntTest, NoPerStepWorkNoPanelButCrashRecordsCount) {
    ASSERT_FALSE(GameData::IsPreTutorialCompleted());
    EXPECT_FALSE(car->enabled()) << "the counter's per-step work is off";
    car->CrashScore(40);
    EXPECT_FALSE(ScoreCanvas::Instance->IsShown());
    // The records are in place straight after the hit, with no idle time in between, as there are
    // no steps here that could notice the end of the crash.
    EXPECT_EQ(GameData::TotalCrashScore(), 40);
    EXPECT_EQ(GameData::BestCrash(), 40);
    // A hit of 40 is well above the ten-point limit, so money would appear during these frames if
    // the counter were still stepping.
    Frames(400);  // the engine's own steps would close and pay a combo
    EXPECT_FLOAT_EQ(GameData::Money(), 0);
}

}  // namespace
}  // namespace crumple::test
