/*
 * Checks a car's hit points from the first hit to the wreck, and what hangs on them: smoke and
 * fire, the slowed time and loss screen of a player wreck, the reward for a police wreck and the
 * price of a repair. Cars are built by hand with a chosen maximum, so the expected values can be
 * worked out exactly. Hits follow one another through an immunity window, so tests that need a
 * second hit to count first step past it.
 */
#include <gtest/gtest.h>

#include "game/vehicle/car_health.h"
#include "game/vehicle/repair_button.h"
#include "platform/prefs.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

class CarHealthTest : public DamageTest {
protected:
    // A car of its own: hit points, smoke and fire objects; the tag decides player or bot.
    CarHealth* NewCar(float hp, const char* tag = "Player") {
        // A new scene name for each call keeps a test that builds several cars from loading the
        // same scene twice.
        LoadSceneNow("Health" + std::to_string(++scenes_), [] {});
        GameObject* car = GameObject::Create("Car");
        car->tag = tag;
        auto* h = car->AddComponent<CarHealth>();
        h->originalCarHP = hp;
        h->DeadSmoke = GameObject::Create("Smoke", &car->transform());
        h->DeadFire = GameObject::Create("Fire", &car->transform());
        // The maximum and the effect objects are set before this frame, so that the component
        // starts with them in place and at full hit points.
        Frames(1);
        return h;
    }
    // 31 frames at 60 a second are just over the half second of immunity.
    void PastImmunity() { Frames(31); }
    int scenes_ = 0;
};

TEST_F(CarHealthTest, ASecondHitWithinHalfASecondIsIgnored) {
    CarHealth* h = NewCar(300);
    h->DamageCar(30);
    Frames(20);  // a third of a second
    h->DamageCar(30);
    EXPECT_FLOAT_EQ(h->CarHp(), 270);
    // This makes 31 frames since the first hit but only 11 since the ignored one, so an ignored
    // hit does not start the window again.
    Frames(11);
    h->DamageCar(30);
    EXPECT_FLOAT_EQ(h->CarHp(), 240);
}

TEST_F(CarHealthTest, NoHitTakesMoreThanAThirdAndNegativeDamageIsNothing) {
    CarHealth* h = NewCar(300);
    h->DamageCar(-50);
    EXPECT_FLOAT_EQ(h->CarHp(), 300);
    PastImmunity();
    // The limit is a third of the full 300, not of what is left: two hits take 100 each and leave
    // 100. A third of the remainder would leave 133.
    for (int i = 0; i < 2; ++i) {
        h->DamageCar(1e6f);
        PastImmunity();
    }
    EXPECT_FALSE(h->IsCarWrecked());
    EXPECT_NEAR(h->CarHp(), 100, 1e-3);
    h->DamageCar(1e6f);
    EXPECT_TRUE(h->IsCarWrecked());
    EXPECT_FLOAT_EQ(h->CarHp(), 0);
}

TEST_F(CarHealthTest, ADerbyTrialBotTakesDoubleAndThePlayerDoesNot) {
    Session().IsStartDerbyTrial = true;
    CarHealth* bot = NewCar(300, "AI");
    // The limit comes before the doubling: the hit is cut to 100, then doubled to 200, leaving 100
    // of 300.
    bot->DamageCar(1e6f);
    EXPECT_FLOAT_EQ(bot->CarHp(), 100);
    CarHealth* player = NewCar(300);
    player->DamageCar(1e6f);
    EXPECT_FLOAT_EQ(player->CarHp(), 200);
}

TEST_F(CarHealthTest, SmokeAtFortyPercentFireAtTwentyNothingAtQualityZero) {
    struct Case { int quality; float percentLeft; bool smoke, fire; };
    const Case cases[] = {{2, 41, false, false}, {2, 40, true, false}, {2, 20, false, true},
                          {1, 30, true, false}, {0, 40, false, false}, {0, 10, false, false}};
    for (const Case& c : cases) {
        GameData::setGraphicQuality(c.quality);
        CarHealth* h = NewCar(1000);
        // Starts one percent above the target, and the hit of 10 out of 1000 takes that percent
        // away. For 40 the car goes from 410 to 400, so the limits themselves already count as
        // smoke and fire.
        h->setCarHp(1000 * (c.percentLeft + 1) / 100);
        h->DamageCar(10);
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << ", " << c.percentLeft << " %");
        EXPECT_EQ(h->DeadSmoke->activeSelf(), c.smoke);
        EXPECT_EQ(h->DeadFire->activeSelf(), c.fire);
    }
}

TEST_F(CarHealthTest, FireReplacesSmokeAndAHealAboveFortyClearsBoth) {
    GameData::setGraphicQuality(2);
    CarHealth* h = NewCar(1000);
    // The steps run 360 to 350 (35 %, smoke), then 150 (15 %, fire), then 650 after the heal. The
    // last heal is cut at the full 1000.
    h->setCarHp(360);
    h->DamageCar(10);
    EXPECT_TRUE(h->DeadSmoke->activeSelf());
    PastImmunity();
    h->DamageCar(200);
    EXPECT_FALSE(h->DeadSmoke->activeSelf());
    EXPECT_TRUE(h->DeadFire->activeSelf());
    h->HealCar(500);
    EXPECT_FLOAT_EQ(h->CarHp(), 650);
    EXPECT_FALSE(h->DeadSmoke->activeSelf());
    EXPECT_FALSE(h->DeadFire->activeSelf());
    h->HealCar(1e6f);
    EXPECT_FLOAT_EQ(h->CarHp(), 1000);
}

TEST_F(CarHealthTest, APlayerWreckSlowsTimeThenShowsTheLossAfterThreeSeconds) {
    int shown = 0;
    bool shownWin = true;
    DamageEvents::ShowGameOver.Add([&](bool win) { ++shown; shownWin = win; });
    CarHealth* h = NewCar(30);
    // With 30 hit points a hit takes at most 10, so the car is brought down to 5 first to be
    // wrecked in one.
    h->setCarHp(5);
    h->DamageCar(10);
    EXPECT_TRUE(h->IsCarWrecked());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    // The wait runs in real time: 170 frames are short of 3 seconds and 185 are past it. In time
    // slowed to 0.2 it would last 900 frames.
    Frames(170);
    EXPECT_EQ(shown, 0);
    Frames(15);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(shownWin);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    h->RepairCar();
    EXPECT_FALSE(h->IsCarWrecked());
    EXPECT_FLOAT_EQ(h->CarHp(), 30);
}

TEST_F(CarHealthTest, APoliceWreckPaysFiveHundredOnceAndSaves) {
    GameData::setMoney(1000);
    ASSERT_FALSE(PrefsStore::HasKey("SavedValues"));
    float rewarded = 0;
    DamageEvents::ShowMoneyReward.Add([&](float r) { rewarded += r; });
    CarHealth* police = NewCar(90, "AI");
    police->isPoliceCar = true;
    police->setCarHp(10);
    police->DamageCar(20);
    PastImmunity();
    // Both a further hit and a direct WreckCar on the wreck must leave the reward at its single
    // payment.
    police->DamageCar(20);
    police->WreckCar();
    EXPECT_FLOAT_EQ(GameData::Money(), 1500);
    EXPECT_FLOAT_EQ(rewarded, 500);
    EXPECT_TRUE(PrefsStore::HasKey("SavedValues"));
}

// 1250000 gives 62500: a whole number of hundreds is no half and stays as it is.
TEST(RepairPrice, FivePercentWithinLimitsRoundedToHundredsHalfToEven) {
    // The limits are 1000 and 99000: a cost of 10000 gives 500, raised to 1000, and 3000000 gives
    // 150000, cut to 99000. Halves go to the even hundred: 1249000 gives 62450 and so 62400,
    // 1251000 gives 62550 and so 62600.
    struct Case { float carCost, price; };
    const Case cases[] = {{50000, 2500}, {10000, 1000}, {3000000, 99000}, {1250000, 62500},
                          {1249000, 62400}, {1251000, 62600}, {1232000, 61600}, {0, 1000}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RepairButton::RepairCostOf(c.carCost), c.price) << c.carCost;
}

}  // namespace
}  // namespace crumple::test
