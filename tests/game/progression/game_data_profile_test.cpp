// The profile's values and rules: money and lifetime money, the level curve and its
// achievements, cars, fuel, tutorials, trial stars, map coins, avatars, friends, the user id.
#include <gtest/gtest.h>

#include <cctype>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "platform/device.h"
#include "platform/render/quality.h"
#include "runtime/core/device_settings.h"
#include "tests/game/progression/game_data_fixture.h"

namespace crumple {
namespace {

using Position = SessionData::LastMapChoosePosition;
using Strings = std::vector<std::string>;

// Drives the static getters and setters of GameData and looks at where each value ends up. Money,
// experience and cars live in the instance's savedValues and reach the store only through a save,
// while tutorials, fuel, graphics, trial stars and item flags are written to the prefs store at
// once under their own keys. Side effects are read from the fixture's recorders: achievements from
// the fake cloud account and tutorial steps from the analytics. Each test starts with a new
// profile on which Init has not run, so no start-up load gets in the way.
class GameDataProfile : public test::ProfileTest {
protected:
    // The base constructor has finished by now, so the store, the analytics and the fake cloud
    // account are in place when the profile is created.
    GameDataProfile() { NewProfile(); }
};

TEST_F(GameDataProfile, EarningRaisesLifetimeMoneyAndSpendingNeverLowersIt) {
    GameData::setMoney(100);
    // Lifetime money grows by the difference, not by the new balance: 100 for the first call and
    // 150 for this one, which makes 250.
    GameData::setMoney(250);
    EXPECT_FLOAT_EQ(GameData::Money(), 250);
    EXPECT_FLOAT_EQ(GameData::TotalMoney(), 250);
    GameData::setMoney(50);
    EXPECT_FLOAT_EQ(GameData::Money(), 50);
    EXPECT_FLOAT_EQ(GameData::TotalMoney(), 250);
    // From 50 to 50.25 is a gain of 0.25, and only that gain is added to the 250 already earned.
    GameData::setMoney(50.25f);  // fractions are paid too
    EXPECT_FLOAT_EQ(GameData::TotalMoney(), 250.25f);
    EXPECT_FALSE(PrefsStore::HasKey(GameData::path)) << "money alone never saves";
}

TEST_F(GameDataProfile, LevelCurve) {
    struct Case {
        float exp;
        int level;
        float bar;
        float progress;
    };
    // Level n starts just above 1000 * n * (n - 1) and its bar is 2000 * n long. A total equal to
    // the end of a bar still belongs to the lower level: 6000 fills level 2 with 4000 of 4000, and
    // 6001 is level 3 with 1 of 6000.
    for (Case c : {Case{0, 1, 2000, 0}, Case{2000, 1, 2000, 2000}, Case{2001, 2, 4000, 1},
                   Case{6000, 2, 4000, 4000}, Case{6001, 3, 6000, 1}, Case{12001, 4, 8000, 1}}) {
        GameData::LevelProgress p = GameData::ComputeLevel(c.exp);
        EXPECT_EQ(p.level, c.level) << c.exp;
        EXPECT_FLOAT_EQ(p.expForNextLevel, c.bar) << c.exp;
        EXPECT_FLOAT_EQ(p.currentLevelExp, c.progress) << c.exp;
    }
    // The stored total goes through the same curve, so the three getters must agree with the 6001
    // row above.
    GameData::setTotalExp(6001);
    EXPECT_EQ(GameData::Level(), 3);
    EXPECT_FLOAT_EQ(GameData::ExpForNextLevel(), 6000);
    EXPECT_FLOAT_EQ(GameData::CurrentLevelExp(), 1);
}

TEST_F(GameDataProfile, ExperienceTooLargeForTheCurveStillGivesALevel) {
    // Each of these would keep an uncapped loop running for ever.
    for (float exp : {1e30f, std::numeric_limits<float>::infinity()}) {
        // Level 10000 starts near 1e11 experience. Both inputs lie far beyond that, so both end on
        // the cap.
        EXPECT_EQ(GameData::ComputeLevel(exp).level, 10000) << exp;
    }
    // NaN compares false with every number, so it never counts as past the first bar and the level
    // stays at 1.
    EXPECT_EQ(GameData::ComputeLevel(std::numeric_limits<float>::quiet_NaN()).level, 1);
}

TEST_F(GameDataProfile, LevelAchievementsAreSubmittedCumulativelyOnceALevelIsReached) {
    // Level 16 starts above 1000 * 16 * 15 experience.
    GameData::setTotalExp(240001);
    EXPECT_EQ(GameData::Level(), 16);
    // The total jumps from level 1 to 16 in one call, so the achievements of the levels passed on
    // the way must be submitted as well, lowest first.
    EXPECT_EQ(cloud.achievements, (Strings{"FirstSteps", "Amateur", "Pro"}));
    EXPECT_EQ(GameData::Instance->lastLevel, 16);
    GameData::setTotalExp(240100);  // same level: nothing new
    // lastLevel is already 16, so even a direct call adds nothing to the three.
    GameData::SubmitLevelAchieve();
    EXPECT_EQ(cloud.achievements.size(), 3u);
    // 1000 * 30 * 29 + 1 is 870001, the first total of level 30.
    GameData::setTotalExp(1000.0f * 30 * 29 + 1);
    // Only the last entry is compared, because a cumulative submission may send the lower
    // achievements again before it.
    EXPECT_EQ(cloud.achievements.back(), "Master");
}

TEST_F(GameDataProfile, CarsOpenAndCountTowardsTheGarageAchievements) {
    // A new record has L04 closed, and the next line shows that a name without an entry answers
    // false instead of failing.
    EXPECT_FALSE(GameData::IsCarOpened("L04"));
    EXPECT_FALSE(GameData::IsCarOpened("NoSuchCar"));
    for (int i = 0; i < 5; ++i) GameData::UnlockCar(GameConstants::Cars[i].carName);
    EXPECT_TRUE(GameData::IsCarOpened("L04"));
    // Five open cars are enough for this achievement, and it is the newest one sent.
    EXPECT_EQ(cloud.achievements.back(), "NeedABiggerGarage");
    // Cleared so that the next comparison sees only what the second round of unlocking sends.
    cloud.achievements.clear();
    for (const auto& car : GameConstants::Cars) GameData::UnlockCar(car.carName);
    // Submissions repeat as cars are opened, so the tail is what counts: with all cars open, the
    // last five entries are the whole ladder in order.
    EXPECT_EQ(std::vector(cloud.achievements.end() - 5, cloud.achievements.end()),
              (Strings{"FirstPurchase", "NeedABiggerGarage", "VehicleFleet", "Collector", "Insane"}));

    GameData::UnlockCar("Prototype");  // a name without an entry gets one
    auto cars = GameData::GetSavedCars();
    // The thirty cars of a new record plus the one just added. The new entry goes to the end, so
    // the positions of the others do not move.
    ASSERT_EQ(cars.size(), 31u);
    EXPECT_EQ(cars.back()->name, "Prototype");
    EXPECT_TRUE(GameData::IsCarOpened("Prototype"));
    EXPECT_EQ(cars.front(), GameData::Instance->savedValues.savedCars.front()) << "entries are shared";
}

TEST_F(GameDataProfile, FuelAlwaysReadsAFullTank) {
    EXPECT_EQ(GameData::Fuel(), 10);
    GameData::setFuel(3);
    // The setter does store the value, but the getter ignores it and answers 10 whatever the store
    // says.
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel), 3);
    EXPECT_EQ(GameData::Fuel(), 10);
}

TEST_F(GameDataProfile, TutorialsCountAsCompletedUnlessStartedAndUnfinished) {
    // With no tutorial started, both questions answer yes. Only a started one can be unfinished.
    EXPECT_TRUE(GameData::IsTutorialCompleted());
    EXPECT_TRUE(GameData::IsPreTutorialCompleted());
    GameData::setIsTutorialStarted(true);
    GameData::setTutorialStep(3);
    EXPECT_FALSE(GameData::IsTutorialCompleted());
    // Step 4 completes the tutorial; at step 3 it was still open.
    GameData::setTutorialStep(4);
    EXPECT_TRUE(GameData::IsTutorialCompleted());
    // One event for each setTutorialStep call, including the one that did not finish the tutorial.
    // Marking it as started sends none.
    ASSERT_EQ(analytics.Count("TutorStepFinished"), 2);
    EXPECT_EQ(analytics.Last("TutorStepFinished")->Text("Step"), "4");

    GameData::setIsPreTutorialStarted(true);
    EXPECT_FALSE(GameData::IsPreTutorialCompleted());
    // The pre-tutorial is done after a single step.
    GameData::setPreTutorialStep(1);
    EXPECT_TRUE(GameData::IsPreTutorialCompleted());
    EXPECT_EQ(analytics.Count("PreTutorStepFinished"), 1);
}

TEST_F(GameDataProfile, FlagsReadTrueOnlyForTheStoredOne) {
    // The flag is compared with 1 and not with zero, so a stored 2 reads as false.
    PrefsStore::SetInt(GameConstants::TutorialStarted, 2);
    EXPECT_FALSE(GameData::IsTutorialStarted());
    GameData::setIsCrashPointsQuestCompleted(true);
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::CrashQuest), 1);
}

TEST_F(GameDataProfile, GraphicQualityIsStoredAndSwitchesTheRenderer) {
    // The frame rate belongs to the process and not to the profile, so it is read before the first
    // switch and put back at the end.
    int frameRateBefore = Application::targetFrameRate();
    // With nothing stored, the default depends on the device's memory: level 1 above the
    // threshold, 0 otherwise.
    EXPECT_EQ(GameData::GraphicQuality(), GameData::IsAboveRamThreshold() ? 1 : 0);
    struct Case {
        int level;
        float scale;
        bool effects;
        int fps;
    };
    // The render scale rises with every level, the effects come on at level 1, and only level 2
    // doubles the frame rate to 60.
    for (Case c : {Case{0, 0.6f, false, 30}, Case{1, 0.8f, true, 30}, Case{2, 1.0f, true, 60}}) {
        GameData::setGraphicQuality(c.level);
        EXPECT_EQ(PrefsStore::GetInt(GameConstants::GraphicQuality), c.level);
        EXPECT_EQ(Quality::level(), c.level);
        EXPECT_FLOAT_EQ(Quality::renderScale(), c.scale) << c.level;
        EXPECT_EQ(Quality::skidMarks(), c.effects) << c.level;
        EXPECT_EQ(Quality::particleEffects(), c.effects) << c.level;
        EXPECT_EQ(Application::targetFrameRate(), c.fps) << c.level;
    }
    GameData::setGraphicQuality(7);  // not a level: stored, nothing else follows
    EXPECT_EQ(GameData::GraphicQuality(), 7);
    // The scale and the frame rate are still those of level 2, the last valid level the loop set.
    EXPECT_FLOAT_EQ(Quality::renderScale(), 1.0f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Quality::Apply(2);  // the renderer's own default, for the tests that follow
    Application::setTargetFrameRate(frameRateBefore);
}

TEST_F(GameDataProfile, TestDriveMarksTheCarBeforeStoringIt) {
    EXPECT_EQ(GameData::TestDriveCar(), "L04");
    EXPECT_EQ(GameData::PlayerCar(), "L04");
    GameData::setTestDriveCar("WORLD ROVER");
    EXPECT_EQ(GameData::TestDriveCar(), "WORLD ROVER");
    // The mark has a key of its own, made from the car's name and a suffix, so each car is marked
    // separately.
    EXPECT_EQ(PrefsStore::GetInt("WORLD ROVER_test_drive_was_taken"), 1);
}

TEST_F(GameDataProfile, TrialStarsAreKeptPerSeries) {
    struct Case {
        Position map;
        const char* key;
    };
    // Every series gets a different count, 1 to 5, for the same trial number. Two series sharing a
    // key would show up as a count that is not 0 before its own write.
    int stars = 1;
    for (Case c : {Case{Position::Trials_CrashArena, "stars_trial_7"}, Case{Position::Trials_Derby, "stars_trial_derby_7"},
                   Case{Position::Trials_FREEMODE_INDUSTRIAL, "freemode_industrial_trial_7"},
                   Case{Position::Trials_City, "city_trial_7"}, Case{Position::Trials_CRASHARENA1, "crasharena_one_trial_7"}}) {
        EXPECT_EQ(GameData::GetTrialStarsCount(c.map, 7), 0) << c.key;
        GameData::SetTrialStarsCount(c.map, 7, stars);
        EXPECT_EQ(PrefsStore::GetInt(c.key), stars) << c.key;
        EXPECT_EQ(GameData::GetTrialStarsCount(c.map, 7), stars) << c.key;
        ++stars;
    }
    GameData::SetTrialStarsCount(Position::Trials_City, 2, 9);  // no maximum: callers decide
    EXPECT_EQ(GameData::GetTrialStarsCount(Position::Trials_City, 2), 9);

    // Counting the keys before and after proves that nothing was written under any name, which a
    // look at one key could not.
    std::size_t keys = PrefsStore::Keys().size();
    for (Position other : {Position::Garage, Position::MainPage, Position::CrashArenas, Position::Derby}) {
        GameData::SetTrialStarsCount(other, 7, 3);
        EXPECT_EQ(GameData::GetTrialStarsCount(other, 7), 0);
    }
    EXPECT_EQ(PrefsStore::Keys().size(), keys) << "other groups store nothing";
}

TEST_F(GameDataProfile, MapCoins) {
    EXPECT_EQ(GameData::GetTotalCoinsOnMap("NEWFREEMODE"), 275);
    EXPECT_EQ(GameData::GetTotalCoinsOnMap("FREEMODE_INDUSTRIAL"), 179);
    EXPECT_EQ(GameData::GetTotalCoinsOnMap("CRASHARENA1"), 145);
    EXPECT_EQ(GameData::GetTotalCoinsOnMap("City"), 72);
    // Map names are matched with their case, and a name that does not match has 0 coins.
    EXPECT_EQ(GameData::GetTotalCoinsOnMap("city"), 0);
    EXPECT_EQ(GameData::GetCoinsCollectedOnMap("City"), 0);
    // The collected count is read from a key made of this prefix and the map name, so writing the
    // key by hand is enough to change it.
    PrefsStore::SetInt("coins_collected_on_map_City", 12);
    EXPECT_EQ(GameData::GetCoinsCollectedOnMap("City"), 12);
}

TEST_F(GameDataProfile, ItemsAndAvatars) {
    EXPECT_FALSE(GameData::IsItemUnlocked("rim_07"));
    GameData::UnlockItem("rim_07");
    EXPECT_TRUE(GameData::IsItemUnlocked("rim_07"));
    EXPECT_EQ(PrefsStore::GetInt("rim_07_opened"), 1);

    EXPECT_TRUE(GameData::AddAvatar(4));
    // Negative ids are accepted like any other.
    EXPECT_TRUE(GameData::AddAvatar(-2));
    // A known avatar answers false and is not added twice. The list keeps the order of adding.
    EXPECT_FALSE(GameData::AddAvatar(4));
    EXPECT_EQ(GameData::AvatarList(), (std::vector<std::int32_t>{4, -2}));
}

TEST_F(GameDataProfile, FriendsAreAddedRenamedAndRemovedById) {
    EXPECT_TRUE(GameData::AddFriend("A1", "Ann"));
    // An entry is the id, a comma and the name. A comma inside the name is kept as it is.
    EXPECT_TRUE(GameData::AddFriend("B2", "Bob,the second"));
    EXPECT_TRUE(GameData::AddFriend("A1", "Ann"));  // known: nothing changes
    EXPECT_EQ(GameData::FriendList(), (Strings{"A1,Ann", "B2,Bob,the second"}));

    // Written straight to the store because AddFriend never adds a second entry for an id it
    // knows, and the next two calls need a list that has one.
    PrefsArray::SetStringArray("FriendList", {"A1,Ann", "B2,Bob", "A1,Annie"});
    EXPECT_TRUE(GameData::AddFriend("A1", "Anna"));  // every entry with that id is renamed
    EXPECT_EQ(GameData::FriendList(), (Strings{"A1,Anna", "B2,Bob", "A1,Anna"}));

    EXPECT_TRUE(GameData::RemoveFriend("A1"));  // the last entry with that id goes
    EXPECT_EQ(GameData::FriendList(), (Strings{"A1,Anna", "B2,Bob"}));
    // An unknown id also answers true, so the result does not tell whether anything was removed.
    EXPECT_TRUE(GameData::RemoveFriend("nobody"));
    EXPECT_EQ(GameData::FriendList().size(), 2u);
}

TEST_F(GameDataProfile, AFullFriendListRefusesEvenAKnownFriend) {
    Strings thirty;
    // Thirty entries, id0 to id29, fill the list completely.
    for (int i = 0; i < 30; ++i) thirty.push_back("id" + std::to_string(i) + ",name");
    PrefsArray::SetStringArray("FriendList", thirty);
    // Room is checked before the id is looked up, so even a rename that would not lengthen the
    // list is refused.
    EXPECT_FALSE(GameData::AddFriend("id0", "renamed"));
    EXPECT_FALSE(GameData::AddFriend("new", "friend"));
    EXPECT_EQ(GameData::FriendList(), thirty);
}

TEST_F(GameDataProfile, AFriendThatCannotBeStoredIsNotReportedAdded) {
    // With the id and the comma the entry is 303 characters long, which the store refuses.
    // AddFriend passes that on as false and the list stays empty.
    EXPECT_FALSE(GameData::AddFriend("A1", std::string(300, 'x')));
    EXPECT_TRUE(GameData::FriendList().empty());
    std::string cyrillic;
    for (int i = 0; i < 200; ++i) cyrillic += "Я";  // 200 characters, 400 bytes: it fits
    // This entry has 203 characters but 403 bytes, more bytes than the refused one, so the limit
    // must count characters.
    EXPECT_TRUE(GameData::AddFriend("A1", cyrillic));
    EXPECT_EQ(GameData::FriendList(), (Strings{"A1," + cyrillic}));
}

// Clears the device id after each test, because the device object is shared by the whole process
// and a made-up id would otherwise reach later tests.
class UserIdTest : public GameDataProfile {
protected:
    ~UserIdTest() override { TheDevice().deviceId.reset(); }
};

TEST_F(UserIdTest, DerivedFromTheFirstFourBytesOfTheDeviceId) {
    using namespace std::string_literals;
    struct Case {
        std::string deviceId;
        const char* userId;
    };
    // The first four bytes are read lowest first and printed in hex without leading zeros. "3f2a"
    // is 33 66 32 61, which gives 61326633, and 01 02 00 00 gives 201. Absent bytes count as zero,
    // so an empty id gives 0. The s suffix keeps the zero bytes in the text, and the bytes above
    // 7f check that no sign gets in.
    for (const Case& c : {Case{"3f2a9c", "61326633"}, Case{"\x01\x02\x00\x00"s, "201"},
                          Case{"\xff\xff\xff\xff", "FFFFFFFF"}, Case{"\x10\x20\x30\x80 rest", "80302010"},
                          Case{"\x41", "41"}, Case{"", "0"}}) {
        // Both the flag and the text have to go, or every later case would get the id derived in
        // the first one.
        PrefsStore::DeleteKey("isUserIDSetted");
        PrefsStore::DeleteKey("UserID");
        TheDevice().deviceId = c.deviceId;
        EXPECT_EQ(GameData::UserID(), c.userId) << c.userId;
    }
}

TEST_F(UserIdTest, DerivedOnceThenTheStoredTextIsKept) {
    TheDevice().deviceId = "abcd-first-device";
    std::string first = GameData::UserID();
    // "abcd" is 61 62 63 64, read from the last byte to the first.
    EXPECT_EQ(first, "64636261");
    EXPECT_EQ(PrefsStore::GetInt("isUserIDSetted"), 1);
    TheDevice().deviceId = "wxyz-another-device";
    EXPECT_EQ(GameData::UserID(), first);
    GameData::setUserID("ignored");  // only until the id has been derived
    EXPECT_EQ(GameData::UserID(), first);
}

TEST_F(GameDataProfile, ANameIsMadeAndSavedTheFirstTimeItIsRead) {
    std::string name = GameData::PlayerName();
    ASSERT_TRUE(name.starts_with("Player ")) << name;
    // "Player " is seven characters long, so the number starts at index 7.
    int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 1001);
    EXPECT_LE(number, 9998);
    EXPECT_EQ(GameData::PlayerName(), name);
    // No save was asked for: reading the name for the first time stored the whole record.
    // Otherwise the next start would make up a different name.
    auto stored = SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path));
    ASSERT_TRUE(stored.record);
    EXPECT_EQ(stored.record->PlayerName, name);
}

TEST_F(GameDataProfile, RecordsPanelShowsTheStoredRecords) {
    // The distance is shown without its fraction, cut and not rounded: 1234.9 becomes 1234.
    GameData::setDrivenRecord(1234.9f);
    GameData::setBestCombo(5);
    GameData::setBestCrash(6);
    GameData::setBestDrift(7);
    GameData::setBestJump(8);
    GameData::setPlayersDestroyed(9);
    GameData::setQuestsCompleted(10);
    // Every record has a different value, so two rows in the wrong order cannot pass.
    EXPECT_EQ(PlayerStats::Values(), (std::array<std::string, 7>{"1234", "5", "6", "7", "8", "9", "10"}));

    GameObject* panel = GameObject::Create("PlayerStats");
    auto* stats = panel->AddComponent<PlayerStats>();
    stats->_bestCrashStat = GameObject::Create("crash", &panel->transform())->AddComponent<Text>();
    stats->Hide();
    // Changed while the panel is hidden, so the text has to come from the value at the time of
    // Show.
    GameData::setBestCrash(123456);
    stats->Show();
    EXPECT_TRUE(panel->activeSelf());
    Frames(30);  // half way: the digits so far, then scrambled upper-case letters
    const std::string& rolling = stats->_bestCrashStat->text;
    // Six characters, as many as 123456 has. An empty text must stop the test here, because the
    // next line reads its last character.
    ASSERT_EQ(rolling.size(), 6u) << rolling;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(rolling.back()))) << rolling;
    // 65 frames in all, a little past the end of the roll, by which time no letter may be left.
    Frames(35);
    EXPECT_EQ(stats->_bestCrashStat->text, "123456");
}

}  // namespace
}  // namespace crumple
