// The map windows and the progress summary played in the garage: a map button's coins and
// records, what each kind of map button starts and where the garage returns after it, and
// the crash-points goal paid once.
#include "game/services/scene_loader.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using P = SessionData::LastMapChoosePosition;
using MapChoose = GarageTest;

const std::string kStart = "GarageCanvas/CarsPanel/StartButton";
const std::string kModes = "GarageCanvas/MapsPanel/ModesPanel/";
const std::string kSummary = kModes + "SummaryPanel/";

// Works from a map and from the garage itself, where it counts as a new visit. A failed assertion
// inside leaves only this helper, and the calling test goes on.
void ReturnToGarage(GameRun& run) {
    SceneLoader::Instance->LoadLevelByName("Garage");
    ASSERT_TRUE(run.RunUntilScene("Garage"));
    run.Frames(5);
}

TEST_F(MapChoose, MapButtonsShowTheCoinsFoundAndTheBestJumpAndSpeed) {
    auto run = EnterWithFirstCar();
    ReachLevel(5);  // the crash arenas' window opens at level 5
    // The keys end in the map's name, so each value belongs to one button. They are written before
    // the window opens, for its buttons to show them.
    PrefsStore::SetInt("coins_collected_on_map_City", 12);
    PrefsStore::SetFloat("_best_jump_on_map_RampJumpCanyon", 57.6f);
    PrefsStore::SetFloat("_best_launchspeed_on_map_RampJumpCanyon", 103.4f);
    ASSERT_TRUE(Press(kStart));
    EXPECT_EQ(Shown(kModes + "FreeRide_City/Art/Coins/Value"), "12");
    EXPECT_EQ(Shown(kModes + "FreeRide_City/Art/Coins/Total"), "/72");
    // No coins were stored for this map; its total is its own and does not depend on what was
    // found.
    EXPECT_EQ(Shown(kModes + "FreeRide_NEWFREEMODE/Art/Coins/Total"), "/275");
    ASSERT_TRUE(Press(kModes + "CrashArenaButton"));
    const std::string canyon = "GarageCanvas/MapsPanel/CrashArenaMapsPanel/RampJumpCanyon/Records/";
    // 57.6 becomes 58 and the speed's 103.4 becomes 103, so the values are rounded to the nearest
    // whole number; cutting off or rounding up would fail one of the two.
    EXPECT_EQ(Shown(canyon + "Jump/Value"), "58 M");
    EXPECT_EQ(Shown(canyon + "Speed/Value"), "103 km/h");
}

// Each row: the window's button, the map button, the scene it loads, the flags it leaves and
// the window the garage opens on return.
struct StartCase {
    const char* name;
    // The presses after the start button, which the test makes itself for every row.
    std::vector<std::string> presses;
    // Also the name expected in LegacyMapName when the row is a derby.
    const char* scene;
    P lastMap;
    bool derby;
    W returnWindow;
    // The panel's name below MapsPanel, checked beside returnWindow so that the state and what is
    // on screen must agree.
    const char* returnPanel;
};

class MapStarts : public GarageTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStarts, SetTheSessionLoadTheMapAndComeBackToTheirWindow) {
    const StartCase& c = GetParam();
    auto run = EnterWithFirstCar();
    ReachLevel(5);
    PrefsStore::SetInt(GameConstants::PlayerFuel, 2);
    // Starting an ordinary map has to clear this, or the map would be entered as a mission.
    SessionData::Instance->StartMission = true;  // left over from an earlier trial
    ASSERT_TRUE(Press(kStart));
    for (const std::string& p : c.presses) ASSERT_TRUE(Press(p)) << p;
    EXPECT_FALSE(SessionData::Instance->StartMission);
    EXPECT_FALSE(SessionData::Instance->IsStartDerbyTrial);
    EXPECT_EQ(SessionData::Instance->IsDerbyMode, c.derby);
    EXPECT_EQ(SessionData::Instance->LastMap, c.lastMap);
    // The start raises the fuel from 2 to 9; merely taking some for the ride would have left less
    // than 2.
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel), 9);
    if (c.derby) {
        EXPECT_EQ(SessionData::LegacyMapName, c.scene);
    }
    ASSERT_TRUE(run->RunUntilScene(c.scene));
    run->Frames(10);
    ReturnToGarage(*run);
    // The way back rests on LastMap, set by the start: MainPage returns to the modes, Derby to the
    // derby maps and CrashArenas to the crash arenas.
    EXPECT_EQ(Garage().MenuState, c.returnWindow);
    EXPECT_TRUE(Active(std::string("GarageCanvas/MapsPanel/") + c.returnPanel));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapStarts,
    ::testing::Values(StartCase{"FreeRide", {kModes + "FreeRide_FREEMODE_INDUSTRIAL"}, "FREEMODE_INDUSTRIAL", P::MainPage,
                                false, W::mode_choose, "ModesPanel"},
                      StartCase{"FreeDerby", {kModes + "DerbyButton", "GarageCanvas/MapsPanel/DerbyMapsPanel/DerbyDesert"},
                                "DerbyDesert", P::Derby, true, W::derbymap_choose, "DerbyMapsPanel"},
                      StartCase{"RampArena",
                                {kModes + "CrashArenaButton", "GarageCanvas/MapsPanel/CrashArenaMapsPanel/RampJumpTower"},
                                "RampJumpTower", P::CrashArenas, false, W::crasharenamap_choose, "CrashArenaMapsPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player gains no experience here, unlike in the tests that call ReachLevel(), so the arena is
// still locked.
TEST_F(MapChoose, ALockedDerbyArenaOffersItsUnlockInsteadOfTheFight) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(Press(kStart));
    ASSERT_TRUE(Press(kModes + "DerbyButton"));
    const std::string arena = "GarageCanvas/MapsPanel/DerbyMapsPanel/DerbyBombsAway";
    ASSERT_TRUE(Active(arena + "/Lock"));
    ASSERT_TRUE(Press(arena + "/Lock"));
    EXPECT_TRUE(Active("GarageCanvas/LockedItemPopup/PopupPanel")) << "the lock's popup, not the arena";
    // Gives a load started by mistake the time to change the scene before the name is checked.
    run->Frames(10);
    EXPECT_EQ(run->ActiveScene(), "Garage");
}

TEST_F(MapChoose, TheCrashPointsGoalPaysOnceAndStaysEarned) {
    auto run = EnterWithFirstCar();
    // One point short of the goal, to show that the reward needs the full 50000.
    GameData::setTotalCrashScore(49999);
    ASSERT_TRUE(Press(kStart));
    EXPECT_EQ(Shown(kSummary + "CrashGoal/RewardTitle"), "REWARD:");
    EXPECT_EQ(Shown(kSummary + "CrashGoal/Points/Progress"), "49999");
    EXPECT_EQ(Shown(kSummary + "CrashGoal/Points/Target"), "/50000");
    EXPECT_EQ(Shown(kSummary + "CrashGoal/Reward/Value"), "50000");
    EXPECT_FALSE(GameData::IsCrashPointsQuestCompleted());

    GameData::setTotalCrashScore(50000);
    // Read before the new visit, so the payment is counted whether it comes on entry or when the
    // window opens.
    const float before = GameData::Money();
    ReturnToGarage(*run);  // a new visit: the page is shown anew
    ASSERT_TRUE(Press(kStart));
    EXPECT_EQ(Shown(kSummary + "CrashGoal/RewardTitle"), "EARNED:");
    EXPECT_FLOAT_EQ(GameData::Money(), before + 50000);
    EXPECT_TRUE(GameData::IsCrashPointsQuestCompleted());
    EXPECT_EQ(Shown("GarageCanvas/Header/Money/MoneyValue"), std::to_string(static_cast<int>(before) + 50000));

    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // The reward could be paid again in two ways: by reopening the window within a visit, or by a
    // new visit that forgot the goal was met. Both are tried before the money is compared with the
    // same starting sum.
    ASSERT_TRUE(Press(kStart));  // the same visit
    ReturnToGarage(*run);        // and the next one
    ASSERT_TRUE(Press(kStart));
    EXPECT_FLOAT_EQ(GameData::Money(), before + 50000) << "paid once";
    EXPECT_EQ(Shown(kSummary + "CrashGoal/RewardTitle"), "EARNED:");
}

TEST_F(MapChoose, TheSummaryAddsUpTheFreeRideCoinsAndShowsTheRecords) {
    auto run = EnterWithFirstCar();
    PrefsStore::SetInt("coins_collected_on_map_NEWFREEMODE", 10);
    PrefsStore::SetInt("coins_collected_on_map_FREEMODE_INDUSTRIAL", 5);
    PrefsStore::SetInt("coins_collected_on_map_CRASHARENA1", 1);
    // The three maps above give 10 + 5 + 1 = 16; if this one were counted too, the sum would be
    // 56.
    PrefsStore::SetInt("coins_collected_on_map_City", 40);  // not one of the summary's maps
    GameData::setBestCrash(1234);
    GameData::setBestCombo(7);
    ASSERT_TRUE(Press(kStart));
    EXPECT_EQ(Shown(kSummary + "Coins/Count/Value"), "16");
    EXPECT_EQ(Shown(kSummary + "Coins/Count/Total"), "/599");
    EXPECT_EQ(Shown(kSummary + "TopCrash/Value"), "1234");
    EXPECT_EQ(Shown(kSummary + "BestCombo/Value"), "X7");
    // Cut to a whole number, as the panel shows no fraction.
    EXPECT_EQ(Shown(kSummary + "MoneyEarned/Value"), std::to_string(static_cast<int>(GameData::TotalMoney())));
}

}  // namespace
}  // namespace crumple::test
