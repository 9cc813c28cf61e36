// The 14-day reward calendar in the real garage, on the trusted clock: the first entry offers
// day one, the next day comes a full wait after the last collection and not before, a missed
// day loses nothing, a money day can be doubled once by an ad, and day 14 (a car) ends it.
// The clock's passing is written into the calendar's stored time of the last collection.
#include <gtest/gtest.h>

#include "game/garage/daily_reward_calendar.h"
#include "game/garage/daily_reward_popup.h"
#include "game/progression/game_data.h"
#include "game/progression/time_manager.h"
#include "game/services/scene_loader.h"
#include "platform/prefs.h"
#include "runtime/core/device_settings.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using namespace std::chrono_literals;
using Calendar = DailyRewardCalendar;

class DailyRewardTest : public GarageTest {
protected:
    DailyRewardTest() { TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    ~DailyRewardTest() override { TheDevice().reachability.reset(); }

    // The last day was collected this long ago on the trusted clock (negative: in its future).
    static void CollectedAgo(std::chrono::seconds ago) {
        auto t = TimeManager::UtcNow() - ago;
        auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(t.time_since_epoch());
        PrefsStore::SetString(Calendar::LastCollectedKey, std::to_string(ticks.count() + 621355968000000000));
    }
    static void Collected(int days, std::chrono::seconds ago) {
        PrefsStore::SetInt(Calendar::DayKey, days);
        GameData::setDalyRewardDayCollected(days);
        CollectedAgo(ago);
    }
    static DailyRewardPopup& Popup() { return *DailyRewardPopup::Instance; }
    static DailyRewardItem& Day(int day) { return *Popup().allDays.at(static_cast<std::size_t>(day - 1)); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    // The days whose collect button shows.
    static std::vector<int> Collectable() {
        std::vector<int> days;
        for (int d = 1; d <= Calendar::TotalDays; ++d) {
            if (Shown(Day(d).CollectButton)) days.push_back(d);
        }
        return days;
    }
    // The calendar as a player left it: set in one run, entered in the next.
    void EnterWithCalendar(int days, std::chrono::seconds ago) {
        run = EnterWithFirstCar();
        Collected(days, ago);
        run.reset();
        run = Enter();
    }
    void Reopen() {
        if (DailyRewardPopup::Instance) Popup().ClosePopup();
        run->Frames(1);
        Garage().OpenDailyBonusPopup();
        ASSERT_TRUE(DailyRewardPopup::Instance);
    }

    std::unique_ptr<GameRun> run;
};

TEST_F(DailyRewardTest, TheFirstEntryOffersDayOneAndDayTwoComesAFullWaitLater) {
    run = EnterWithFirstCar();
    ASSERT_TRUE(DailyRewardPopup::Instance) << "a reward is due on the first entry";
    EXPECT_TRUE(Shown(Popup().BonusIsReadyGameObject));
    EXPECT_EQ(Collectable(), std::vector<int>{1});
    EXPECT_EQ(Day(1).DayNumText->text, "Day 1");
    EXPECT_EQ(Day(1).MoneyRewardValueText->text, "500");

    float money = GameData::Money();
    ASSERT_TRUE(Day(1).CollectButton->GetComponent<Button>()->Press());
    EXPECT_FLOAT_EQ(GameData::Money(), money + 500);
    EXPECT_EQ(Calendar::CurrentDay(), 1);
    EXPECT_EQ(GameData::DalyRewardDayCollected(), 1);
    EXPECT_TRUE(Shown(Day(1).CollectedCheckmark));
    EXPECT_TRUE(Shown(Day(1).CollectX2Button)) << "a money day offers the double";
    EXPECT_TRUE(Collectable().empty());
    run->Frames(15);
    EXPECT_TRUE(Shown(Popup().TimerGameObject));
    EXPECT_EQ(Popup().TimerText->text.substr(0, 3), "23:") << Popup().TimerText->text;

    // A tap the calendar does not expect pays nothing.
    Day(2).CollectReward();
    EXPECT_EQ(Calendar::CurrentDay(), 1);
    EXPECT_FLOAT_EQ(GameData::Money(), money + 500);

    // The wait is a full day on the trusted clock: a minute short is not enough.
    CollectedAgo(24h - 1min);
    run->Frames(15);
    EXPECT_TRUE(Shown(Popup().TimerGameObject));
    EXPECT_EQ(Popup().TimerText->text, "00:00:59");
    EXPECT_TRUE(Collectable().empty());
    CollectedAgo(24h + 1s);
    run->Frames(15);
    EXPECT_TRUE(Shown(Popup().BonusIsReadyGameObject));
    EXPECT_EQ(Collectable(), std::vector<int>{2});
    Day(2).CollectReward();
    EXPECT_EQ(Calendar::CurrentDay(), 2);
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1500);
}

TEST_F(DailyRewardTest, TheDoubleIsOneAdAndPaysOnce) {
    run = EnterWithFirstCar();
    ASSERT_TRUE(DailyRewardPopup::Instance);
    float money = GameData::Money();
    Day(1).CollectReward();
    ASSERT_TRUE(Day(1).CollectX2Button->GetComponent<Button>()->Press());
    run->Frames(3);
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[DailyRewardItem].CollectX2() day: 1");
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);
    EXPECT_FALSE(Shown(Day(1).CollectX2Button));
    Day(1).CompleteMethod();  // a second reward for the same day
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);

    // A day not collected has nothing to double.
    Day(2).CollectX2();
    run->Frames(3);
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_FLOAT_EQ(GameData::Money(), money + 1000);
}

TEST_F(DailyRewardTest, AMissedDayLosesNothingAndAClockSetBackWaitsOneDayAtMost) {
    EnterWithCalendar(3, 72h);
    ASSERT_TRUE(DailyRewardPopup::Instance);
    EXPECT_EQ(Collectable(), std::vector<int>{4}) << "three days away: the next day, not a later one";
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(Shown(Day(d).CollectedCheckmark)) << d;
    EXPECT_FALSE(Shown(Day(4).CollectedCheckmark));
    float money = GameData::Money();
    Day(4).CollectReward();
    EXPECT_FLOAT_EQ(GameData::Money(), money + 2000);

    // The device clock put back ten hours before the last collection.
    CollectedAgo(-10h);
    EXPECT_FALSE(Calendar::TimeExpired());
    const std::string left = Calendar::RemainingTimeText();
    EXPECT_TRUE(left == "24:00:00" || left == "23:59:59") << left << ": the wait counts from now";
    CollectedAgo(24h);
    EXPECT_TRUE(Calendar::TimeExpired());
}

TEST_F(DailyRewardTest, DayFourteenGivesItsCarSavesToTheCloudAndEndsTheCalendar) {
    EnterWithCalendar(13, 25h);
    ASSERT_TRUE(DailyRewardPopup::Instance);
    EXPECT_EQ(Collectable(), std::vector<int>{14});
    ASSERT_FALSE(GameData::IsCarOpened("Charger"));
    Day(14).CollectReward();
    EXPECT_TRUE(GameData::IsCarOpened("Charger"));
    EXPECT_FALSE(Shown(Day(14).CollectX2Button)) << "a car day has no double";
    EXPECT_EQ(GameData::DalyRewardDayCollected(), 14);
    run->Frames(15);
    EXPECT_TRUE(Shown(Popup().AllBonusesCollected));
    EXPECT_FALSE(Shown(Popup().TimerGameObject));
    Popup().ClosePopup();

    // A new session a day later: no popup on entry, and the button shows the end.
    CollectedAgo(48h);
    run.reset();
    run = Enter();
    run->Frames(5);
    EXPECT_TRUE(GameData::IsCarOpened("Charger")) << "the record kept the car";
    EXPECT_FALSE(DailyRewardPopup::Instance);
    EXPECT_FALSE(Calendar::TimeExpired()) << "nothing after day 14";
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_TRUE(Shown(Popup().AllBonusesCollected));
    EXPECT_TRUE(Collectable().empty());
}

TEST_F(DailyRewardTest, TheEntryOffersTheCalendarOnceASessionAndOnlyWhenARewardIsDue) {
    EnterWithCalendar(2, 2h);
    EXPECT_FALSE(DailyRewardPopup::Instance) << "nothing due yet";
    CollectedAgo(30h);
    SceneLoader::Instance->LoadLevelByName("Garage");
    run->Frames(120);
    ASSERT_TRUE(DailyRewardPopup::Instance) << "due now, and not offered yet this session";
    Popup().ClosePopup();
    run->Frames(2);
    SceneLoader::Instance->LoadLevelByName("Garage");
    run->Frames(120);
    EXPECT_FALSE(DailyRewardPopup::Instance) << "once a session";
}

}  // namespace
}  // namespace crumple::test
