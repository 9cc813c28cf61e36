// The trial series windows played in the garage: which trial buttons the series' stars open,
// the stars a button shows, the percent texts, and what a trial button starts.
#include "game/garage/trial_button.h"
#include "game/services/scene_loader.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using P = SessionData::LastMapChoosePosition;

// Full scene paths, handed as they are to Press, Active, Shown and Find. A renamed or moved object
// in the garage scene breaks these tests here.
const std::string kStart = "GarageCanvas/CarsPanel/StartButton";
// Ends in a slash so that a tile name can be appended directly, as in kCareer +
// "CityTrialsButton".
const std::string kCareer = "GarageCanvas/MapsPanel/CareerMapsPanel/";

class TrialButtons : public GarageTest {
protected:
    // The series window through the windows, its buttons revealed.
    static void OpenSeries(GameRun& run, const std::string& tile) {
        // ASSERT_TRUE returns from this helper alone, which is why the helper has to be void. The
        // calling test runs on, so each test asserts on the buttons it needs.
        ASSERT_TRUE(Press(kStart));
        ASSERT_TRUE(Press("GarageCanvas/MapsPanel/ModesPanel/CareerButton"));
        ASSERT_TRUE(Press(kCareer + tile));
        // At 30 frames a second the wait takes 15 frames and each button 2 more, so button 30 is
        // out after about 75 of the 90 frames. A test that asserts on the last buttons of a series
        // longer than about 37 needs more frames.
        run.Frames(90);  // half a second, then a button every 0.05 s (two frames at 30 a second)
    }
    // Takes the number on the screen, which starts at 1 in every series. It is not always the
    // trial id: derby ids start at 0, so the button for id 0 is Button(panel, 1).
    static std::string Button(const std::string& panel, int shown) {
        return "GarageCanvas/MapsPanel/" + panel + "/Trials/Viewport/Content/Trial" + std::to_string(shown);
    }
};

struct LockCase {
    const char* name;
    const char* tile;
    const char* panel;
    // The series the stars are stored under. It has to belong to the same series as tile and
    // panel, or the stars land where the opened window does not look.
    P series;
    // The ids are the series' own: the first city trial is 1, the first derby trial is 0. Trials
    // left out have no stars.
    std::vector<std::pair<int, int>> stars;  // trial id, stars
    // Needs exactly three entries, because the test indexes 0 to 2 without checking the size.
    std::vector<bool> locked;                // buttons 1, 2, 3 as numbered on screen
    // Left empty in the rows where the second button is open, since the test reads it just for a
    // locked one.
    const char* secondNeeds;                 // the second button's requirement when locked
};

class LockRule : public TrialButtons, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockRule, TheSeriesStarsOpenTheTrials) {
    auto run = EnterWithFirstCar();
    // The stars go in before the window opens, so the buttons already have them when they are
    // revealed.
    for (auto [id, stars] : GetParam().stars) GameData::SetTrialStarsCount(GetParam().series, id, stars);
    OpenSeries(*run, GetParam().tile);
    for (int i = 0; i < 3; ++i) {
        std::string button = Button(GetParam().panel, i + 1);
        // The button itself must be showing first, otherwise a lock that is not active would say
        // nothing about the trial being open.
        ASSERT_TRUE(Active(button)) << button;
        // Lock, interactable and stars are one state seen three ways: a locked button shows the
        // lock, refuses the press and hides its stars, and an open one does the opposite of each.
        EXPECT_EQ(Active(button + "/Lock"), GetParam().locked[i]) << button;
        EXPECT_EQ(Find<crumple::Button>(button)->interactable, !GetParam().locked[i]) << button;
        EXPECT_EQ(Active(button + "/Stars/Star1"), !GetParam().locked[i]) << button;
    }
    if (GetParam().locked[1]) {
        EXPECT_EQ(Shown(Button(GetParam().panel, 2) + "/Lock/Need/Value"), GetParam().secondNeeds);
    }
}

// The rows sit on both sides of each limit: the second city trial opens at 2 stars and the second
// derby trial at 3, while the third stays locked in both. With one star on city trial 3 the sum is
// 1, so the second stays locked although the third is open. The row names become test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Series, LockRule,
    ::testing::Values(
        LockCase{"MissionNoStars", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, {}, {false, true, true}, "2"},
        LockCase{"MissionOneStarIsNotEnough", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, {{1, 1}},
                 {false, true, true}, "2"},
        LockCase{"MissionTwoStarsOpenTheSecond", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, {{1, 2}},
                 {false, false, true}, ""},
        // A trial with a star of its own stays open whatever the series' stars.
        LockCase{"MissionAStarredTrialNeverLocks", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, {{3, 1}},
                 {false, true, false}, "2"},
        LockCase{"DerbyNoStars", "DerbyTrialsButton", "DerbyTrialsPanel", P::Trials_Derby, {}, {false, true, true}, "3"},
        LockCase{"DerbyTwoStarsAreNotEnough", "DerbyTrialsButton", "DerbyTrialsPanel", P::Trials_Derby, {{0, 2}},
                 {false, true, true}, "3"},
        LockCase{"DerbyThreeStarsOpenTheSecond", "DerbyTrialsButton", "DerbyTrialsPanel", P::Trials_Derby, {{0, 3}},
                 {false, false, true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Trial 1 gets all three stars and trial 2 just one, so a full and a partly filled button stand
// side by side. The colors are compared with the button's own fields, so a new palette does not
// break the test.
TEST_F(TrialButtons, AButtonShowsItsStarsAndTurnsGreenAtThree) {
    auto run = EnterWithFirstCar();
    GameData::SetTrialStarsCount(P::Trials_CRASHARENA1, 1, 3);
    GameData::SetTrialStarsCount(P::Trials_CRASHARENA1, 2, 1);
    OpenSeries(*run, "CRASHARENA1TrialsButton");
    auto* three = Find<TrialButton>(Button("CRASHARENA1TrialsPanel", 1));
    auto* one = Find<TrialButton>(Button("CRASHARENA1TrialsPanel", 2));
    // Both pointers are dereferenced below, so a missing button has to end the test here.
    ASSERT_TRUE(three && one);
    EXPECT_EQ(Shown(Button("CRASHARENA1TrialsPanel", 2) + "/NumBack/Num"), "2");
    EXPECT_EQ(three->Star3->color, three->StarOn);
    EXPECT_EQ(three->NumBackImage->color, three->NumBackGreen);
    EXPECT_EQ(one->Star1->color, one->StarOn);
    EXPECT_EQ(one->Star2->color, one->StarOff);
    EXPECT_EQ(one->NumBackImage->color, one->NumBackBlack);
    // The derby series numbers its 0-based trials from 1.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // Back leads from the series window to the tiles, so the start and career presses of
    // OpenSeries are not repeated.
    ASSERT_TRUE(Press(kCareer + "DerbyTrialsButton"));
    run->Frames(90);
    EXPECT_EQ(Shown(Button("DerbyTrialsPanel", 1) + "/NumBack/Num"), "1");
    // The last derby trial, id 29, shown as 30.
    EXPECT_EQ(Shown(Button("DerbyTrialsPanel", 30) + "/NumBack/Num"), "30");
}

// Follows the reveal against the clock on a second visit, which proves that it starts over and
// that the buttons do not simply stay on from the first.
TEST_F(TrialButtons, TheButtonsAppearOneByOneEachTimeTheWindowShows) {
    auto run = EnterWithFirstCar();
    OpenSeries(*run, "CityTrialsButton");
    ASSERT_TRUE(Active(Button("CityTrialsPanel", 16)));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // The trailing /.. asks about the button's parent instead of the button.
    EXPECT_FALSE(Active(Button("CityTrialsPanel", 1) + "/..")) << "hidden with the window";
    ASSERT_TRUE(Press(kCareer + "CityTrialsButton"));
    run->Frames(5);
    // activeSelf reads the button's own flag. The window is open again by now, so the flag must
    // have been cleared for the new reveal.
    EXPECT_FALSE(GameObject::FindByPath(Button("CityTrialsPanel", 1))->activeSelf()) << "the first waits half a second";
    run->Frames(20);
    EXPECT_TRUE(Active(Button("CityTrialsPanel", 1)));
    // Frame 25 after opening: the first button came at about frame 15, while the sixteenth is due
    // around frame 45. By frame 65 it must be there.
    EXPECT_FALSE(GameObject::FindByPath(Button("CityTrialsPanel", 16))->activeSelf());
    run->Frames(40);
    EXPECT_TRUE(Active(Button("CityTrialsPanel", 16)));
}

// Stars × 100 / (count × 3), rounded down: the series tile and the series window agree.
struct PercentCase {
    const char* name;
    const char* tile;
    const char* panel;
    P series;
    // The id the spreading starts from: 1 for the mission series, 0 for the derby.
    int firstId;
    // The sum over the whole series, which is also the number expected on the tile.
    int stars;
    const char* percent;
    // Three stars for each trial, so the 16 city trials give /48.
    const char* total;
};

class PercentTexts : public TrialButtons, public ::testing::WithParamInterface<PercentCase> {};

// With 47 city stars the loop gives trials 1 to 15 three each and trial 16 the last two. With 0
// stars it stores nothing, which covers a series never played.
TEST_P(PercentTexts, UseIntegerDivision) {
    const PercentCase& c = GetParam();
    auto run = EnterWithFirstCar();
    // The stars spread three to a trial, the rest on the next one.
    for (int left = c.stars, id = c.firstId; left > 0; left -= 3, ++id) GameData::SetTrialStarsCount(c.series, id, std::min(3, left));
    // The presses of OpenSeries are spelled out because the tile has to be read after the career
    // window opens and before the series window replaces it.
    ASSERT_TRUE(Press(kStart));
    ASSERT_TRUE(Press("GarageCanvas/MapsPanel/ModesPanel/CareerButton"));
    EXPECT_EQ(Shown(kCareer + c.tile + "/Art/Percent"), c.percent);
    EXPECT_EQ(Shown(kCareer + c.tile + "/Art/Stars/Value"), std::to_string(c.stars));
    EXPECT_EQ(Shown(kCareer + c.tile + "/Art/Stars/Total"), c.total);
    ASSERT_TRUE(Press(kCareer + c.tile));
    const std::string preview = std::string("GarageCanvas/MapsPanel/") + c.panel + "/Preview/";
    EXPECT_EQ(Shown(preview + "Percent"), c.percent);
    EXPECT_EQ(Shown(preview + "Stars/Total"), c.total);
}

// Worked through: 100 / 48 gives 2, 4700 / 48 gives 97 and 8900 / 90 gives 98. Rounding to nearest
// would show 98 and 99 for the last two, so the rows one star short catch it.
INSTANTIATE_TEST_SUITE_P(
    Series, PercentTexts,
    ::testing::Values(
        PercentCase{"CityOneStar", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, 1, 1, "2%", "/48"},
        PercentCase{"CityOneShort", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, 1, 47, "97%", "/48"},
        PercentCase{"CityAll", "CityTrialsButton", "CityTrialsPanel", P::Trials_City, 1, 48, "100%", "/48"},
        PercentCase{"StuntParkNone", "CrashArenaTrialsButton", "CrashArenaTrialsPanel", P::Trials_CrashArena, 1, 0, "0%",
                    "/153"},
        PercentCase{"DerbyOneShort", "DerbyTrialsButton", "DerbyTrialsPanel", P::Trials_Derby, 0, 89, "98%", "/90"}),
    [](const auto& info) { return std::string(info.param.name); });

// A trial counts from its first star, so 2, 3 and 1 stars make three trials and six stars. The
// totals agree with each other: 146 trials times 3 is 438.
TEST_F(TrialButtons, TheTrialsButtonCountsAllFiveSeries) {
    auto run = EnterWithFirstCar();
    GameData::SetTrialStarsCount(P::Trials_City, 1, 2);
    GameData::SetTrialStarsCount(P::Trials_Derby, 0, 3);
    GameData::SetTrialStarsCount(P::Trials_CrashArena, 51, 1);
    // Id 51 is the last of this series. If 52 were counted, the button would show 4 trials and 9
    // stars.
    GameData::SetTrialStarsCount(P::Trials_CrashArena, 52, 3);  // not a trial of the series
    ASSERT_TRUE(Press(kStart));
    const std::string button = "GarageCanvas/MapsPanel/ModesPanel/CareerButton/";
    EXPECT_EQ(Shown(button + "Trials/Value"), "3");
    EXPECT_EQ(Shown(button + "Trials/Total"), "/146");
    EXPECT_EQ(Shown(button + "Stars/Value"), "6");
    EXPECT_EQ(Shown(button + "Stars/Total"), "/438");
    ASSERT_TRUE(Press("GarageCanvas/MapsPanel/ModesPanel/CareerButton"));
    EXPECT_EQ(Shown(kCareer + "CityTrialsButton/Trials/Value"), "1");
    EXPECT_EQ(Shown(kCareer + "CityTrialsButton/Trials/Total"), "/16");
}

TEST_F(TrialButtons, AMissionTrialButtonStartsItsTrialOnTheSeriesMap) {
    auto run = EnterWithFirstCar();
    OpenSeries(*run, "CityTrialsButton");
    // No stars are stored, so the second trial still needs two.
    EXPECT_FALSE(Press(Button("CityTrialsPanel", 2))) << "a locked trial does not start";
    // A value unlike the 9 expected below, so the check fails if the start leaves the fuel alone.
    PrefsStore::SetInt(GameConstants::PlayerFuel, 3);
    ASSERT_TRUE(Press(Button("CityTrialsPanel", 1)));
    EXPECT_TRUE(SessionData::Instance->StartMission);
    EXPECT_EQ(SessionData::Mission2Start, 1);
    // Holds the series and not the scene. The return to the garage at the end of the test depends
    // on it.
    EXPECT_EQ(SessionData::Instance->LastMap, P::Trials_City);
    EXPECT_EQ(PrefsStore::GetInt(GameConstants::PlayerFuel), 9);
    ASSERT_TRUE(run->RunUntilScene("City"));
    run->Frames(10);
    // Leaves the trial without finishing it, so the window that opens next comes from the start
    // alone and not from a result.
    SceneLoader::Instance->LoadLevelByName("Garage");
    ASSERT_TRUE(run->RunUntilScene("Garage"));
    run->Frames(5);
    EXPECT_EQ(Garage().MenuState, W::mission_choose);
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/CityTrialsPanel")) << "back where the trial was started";
}

TEST_F(TrialButtons, ADerbyTrialButtonStartsItsRecordsArena) {
    auto run = EnterWithFirstCar();
    OpenSeries(*run, "DerbyTrialsButton");
    ASSERT_TRUE(Press(Button("DerbyTrialsPanel", 1)));
    EXPECT_TRUE(SessionData::Instance->IsDerbyMode);
    EXPECT_TRUE(SessionData::Instance->IsStartDerbyTrial);
    // The index is 0-based, so button 1 starts record 0, whereas the first city button sets
    // Mission2Start to 1.
    EXPECT_EQ(SessionData::DerbyTrial2StartIndex, 0);
    // The arena is kept by scene name, and the last check waits for a scene of that very name.
    EXPECT_EQ(SessionData::LegacyMapName, "DerbyStadium");
    EXPECT_EQ(SessionData::Instance->LastMap, P::Trials_Derby);
    EXPECT_TRUE(run->RunUntilScene("DerbyStadium"));
}

}  // namespace
}  // namespace crumple::test
