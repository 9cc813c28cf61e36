// The guided tour played through the garage: its steps from the first car to the derby trial,
// the free upgrades of its second step, the skip, the remote switch, and the online button
// during a test drive.
#include <fstream>

#include "game/garage/tutorial_highlighter.h"
#include "game/services/scene_loader.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using P = SessionData::LastMapChoosePosition;
// Ends in a slash like kUp, so a spot's name is appended directly.
const std::string kTour = "GarageCanvas/Tutorial/";
const std::string kUp = "GarageCanvas/UpgradePanelWindow/UpgradePanel/";

class Tutorial : public GarageTest {
protected:
    // Has to be called before the garage is entered if that entry is to see the switch. Opening
    // the file empties it, so a later call replaces the earlier setting, and the temporary stream
    // closes at the end of the statement, so the file is complete when the call returns.
    void SwitchTour(bool on) {
        std::ofstream(data + "/remote_config.json")
            << R"({"EnablePreTutor": false, "EnableTutor": )" << (on ? "true" : "false") << "}";
    }
    // Loads the scene again inside the same run, so the session's state carries over. A new run is
    // made with Enter() instead.
    static void Reenter(GameRun& run) {
        SceneLoader::Instance->LoadLevelByName("Garage");
        ASSERT_TRUE(run.RunUntilScene("Garage"));
        run.Frames(5);
    }
    // Exactly this highlight of the tour shows (none: the tour is hidden).
    static void OnlyShown(const std::string& spot) {
        // Goes through all ten spots, so a highlight left on from an earlier step fails as surely
        // as a missing one. An empty name matches none of them and therefore demands that all are
        // off.
        for (const char* s : {"StartSpot", "TrialModeSpot", "ArenaSeriesSpot", "DerbySeriesSpot", "GarageSpot",
                              "UpgradeSpot", "ApplySpot", "ControlSpot", "DurabilitySpot", "NitroSpot"}) {
            EXPECT_EQ(Active(kTour + s), spot == s) << s;
        }
    }
    static bool BackdropOn() {
        auto* image = Find<Image>(kTour + "Backdrop");
        // The image component can be switched off while its object stays active, so both are
        // checked.
        return image && image->enabled() && image->gameObject().activeInHierarchy();
    }
};

// Plays the tour as a player would and follows the stored step from 0 to 4. Most presses go to the
// highlights and not to the buttons beneath them, so each must also carry out what its button
// does.
TEST_F(Tutorial, WalksFromTheArenaTrialThroughTheFreeUpgradesToTheDerbyTrial) {
    SwitchTour(true);
    auto run = EnterWithFirstCar();
    EXPECT_TRUE(GameData::IsTutorialStarted());
    EXPECT_EQ(GameData::TutorialStep(), 0);
    EXPECT_TRUE(BackdropOn());
    EXPECT_TRUE(Active(kTour + "SkipButton"));
    OnlyShown("StartSpot");

    // Step 0: start, the trials, the arena series.
    ASSERT_TRUE(Press(kTour + "StartSpot"));
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
    OnlyShown("TrialModeSpot");
    ASSERT_TRUE(Press(kTour + "TrialModeSpot"));
    EXPECT_EQ(Garage().MenuState, W::map_choose);
    OnlyShown("ArenaSeriesSpot");
    ASSERT_TRUE(Press(kTour + "ArenaSeriesSpot"));
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/CRASHARENA1TrialsPanel"));
    // The step moves on when the series is opened, not when a trial is played or won.
    EXPECT_EQ(GameData::TutorialStep(), 1);
    EXPECT_FALSE(BackdropOn()) << "the series window is the player's";
    OnlyShown("");

    // Step 1, on the next entry: the garage, the upgrades, four categories to level 3 for free.
    SessionData::Instance->LastMap = P::Trials_CRASHARENA1;  // as the trial's start leaves it
    Reenter(*run);
    // With LastMap on a series the garage would otherwise reopen that series' window, and the
    // highlight for the home window would have nothing to point at.
    EXPECT_EQ(Garage().MenuState, W::main) << "the tour keeps the garage on its home window";
    OnlyShown("GarageSpot");
    EXPECT_EQ(Shown(kTour + "GarageSpot/Owned"), "1/30 owned");
    ASSERT_TRUE(Press(kTour + "GarageSpot"));
    OnlyShown("UpgradeSpot");
    ASSERT_TRUE(Press(kTour + "UpgradeSpot"));
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    OnlyShown("ApplySpot");
    EXPECT_EQ(Shown(kTour + "ApplySpot/Level"), "Level 1");
    // Remembered before the first level, to be compared after the twelfth.
    const float money = GameData::Money();
    // Each name is the highlight that follows the category being upgraded, not the category
    // itself. The first round raises the engine three times and then presses ControlSpot. The
    // nitro has no successor, so its three presses come after the loop.
    for (const char* next : {"ControlSpot", "DurabilitySpot", "NitroSpot"}) {
        for (int level = 1; level <= 3; ++level) {
            ASSERT_TRUE(Active(kTour + "ApplySpot")) << next << " " << level;
            // Read before each press, so each of these levels must be offered for nothing and not
            // merely end up unpaid.
            EXPECT_EQ(Shown(kUp + "UpgradeWindow/BuyButton/Cost"), "0");
            ASSERT_TRUE(Press(kTour + "ApplySpot"));
        }
        OnlyShown(next);
        ASSERT_TRUE(Press(kTour + next));
        OnlyShown("ApplySpot");
    }
    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(Press(kTour + "ApplySpot"));
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "the tour's upgrades are free";
    for (int level : {Car().EngineUpgradeLevel, Car().SteeringUpgradeLevel, Car().DurabilityUpgradeLevel, Car().NitroUpgradeLevel}) {
        EXPECT_EQ(level, 3);
    }
    // The third nitro level completes the step by itself, with no further press.
    EXPECT_EQ(GameData::TutorialStep(), 2);
    EXPECT_FALSE(BackdropOn());
    OnlyShown("");
    EXPECT_NE(Shown(kUp + "UpgradeWindow/BuyButton/Cost"), "0") << "upgrades cost money again";

    // Step 2: back home, start, the trials, the derby series.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // Two presses, because the first leads from the upgrades to the garage window and the second
    // to the home window.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    ASSERT_EQ(Garage().MenuState, W::main);
    OnlyShown("StartSpot");
    ASSERT_TRUE(Press(kTour + "StartSpot"));
    ASSERT_TRUE(Press(kTour + "TrialModeSpot"));
    OnlyShown("DerbySeriesSpot");
    ASSERT_TRUE(Press(kTour + "DerbySeriesSpot"));
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/DerbyTrialsPanel"));
    EXPECT_EQ(GameData::TutorialStep(), 3);

    // The next entry ends the tour without showing anything.
    Reenter(*run);
    // Step 3 shows no highlight. The entry itself turns it into 4, the completed tour.
    EXPECT_EQ(GameData::TutorialStep(), 4);
    EXPECT_TRUE(GameData::IsTutorialCompleted());
    EXPECT_FALSE(Active("GarageCanvas/Tutorial"));
}

TEST_F(Tutorial, ACarWithItsEngineAtThreeGoesStraightToTheControl) {
    SwitchTour(true);
    auto run = EnterWithFirstCar();
    // The level and the step are both set before the garage is entered again, so the tour finds
    // them as it starts. With the engine done, UpgradeSpot has to lead to the control and not to
    // ApplySpot.
    Car().InstallCarUpgradeLevel("engine", 3);
    GameData::setTutorialStep(1);
    Reenter(*run);
    ASSERT_TRUE(Press(kTour + "GarageSpot"));
    ASSERT_TRUE(Press(kTour + "UpgradeSpot"));
    OnlyShown("ControlSpot");
    // The level on offer is now the steering's first, not the engine's fourth.
    EXPECT_EQ(Shown(kTour + "ApplySpot/Level"), "Level 1");
}

TEST_F(Tutorial, SkippingEndsTheTourForGood) {
    SwitchTour(true);
    auto run = EnterWithFirstCar();
    // One step into the tour, so the skip is tested with another window open than the one the tour
    // began on.
    ASSERT_TRUE(Press(kTour + "StartSpot"));
    ASSERT_TRUE(Press(kTour + "SkipButton"));
    EXPECT_EQ(GameData::TutorialStep(), 4);
    EXPECT_TRUE(GameData::IsTutorialCompleted());
    EXPECT_FALSE(Active("GarageCanvas/Tutorial"));
    // A skip also resets the place to return to, so the next entry is an ordinary one.
    EXPECT_EQ(SessionData::Instance->LastMap, P::Garage);
    Reenter(*run);
    EXPECT_FALSE(Active("GarageCanvas/Tutorial"));
    // The ordinary buttons this time, since the highlights are gone.
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/GarageButton"));
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/UpgradeCarButton"));
    EXPECT_NE(Shown(kUp + "UpgradeWindow/BuyButton/Cost"), "0") << "no free upgrades after a skip";
}

TEST_F(Tutorial, SwitchedOffRemotelyItNeverStartsAndLaterHidesWithItsStepKept) {
    SwitchTour(false);
    {
        // The inner block ends this run before the next one begins. The stored step has to outlive
        // it.
        auto run = EnterWithFirstCar();
        // Checks that the key was never written, which is stricter than reading it as false.
        EXPECT_FALSE(PrefsStore::HasKey("TutorialStarted"));
        EXPECT_FALSE(Active("GarageCanvas/Tutorial"));
        // As a tour started in an earlier run, while it was on.
        GameData::setIsTutorialStarted(true);
        GameData::setTutorialStep(1);
    }
    // Enter() is enough here, as the first car was taken in the run before.
    auto run = Enter();
    EXPECT_FALSE(Active("GarageCanvas/Tutorial"));
    // Switching the tour off hides it without completing it, so the step is neither cleared nor
    // set to 4.
    EXPECT_EQ(GameData::TutorialStep(), 1);
}

TEST_F(Tutorial, TheOnlineButtonWaitsOutATestDrive) {
    auto run = EnterWithFirstCar();
    const std::string online = "GarageCanvas/CarsPanel/OnlineButton";
    EXPECT_TRUE(Find<Button>(online)->interactable);
    EXPECT_FALSE(Active(online + "/TestDriveWarning"));
    // A car the player does not own, which is what brings up the closed car panel with its test
    // drive.
    Browse("Golf");
    ASSERT_TRUE(Press("GarageCanvas/ClosedCarPanel/TestDriveButton"));
    run->Frames(2);
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // Leaving the car's window does not end the test drive, so the button has to stay blocked on
    // the home window.
    EXPECT_FALSE(Find<Button>(online)->interactable);
    EXPECT_TRUE(Active(online + "/TestDriveWarning"));
    Reenter(*run);  // the test drive is over
    ASSERT_EQ(Garage().MenuState, W::main);
    EXPECT_TRUE(Find<Button>(online)->interactable);
    EXPECT_FALSE(Active(online + "/TestDriveWarning"));
}

}  // namespace
}  // namespace crumple::test
