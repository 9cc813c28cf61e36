/*
 * Checks the panel that stands between loading a map and driving off. In the full City scene it
 * must show the saved progress and keep the engine off and the play screen hidden until the player
 * sets off. Online it must show the room's panel instead, which is tested with two layouts and no
 * car. The saved progress and the online flag are put in before the scene loads, as the panel
 * takes them up when it appears.
 */
#include <gtest/gtest.h>

#include "game/modes/start_freemode_panel.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "platform/prefs.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

using Position = SessionData::LastMapChoosePosition;

// Takes its set-up from the vehicle damage tests and switches to the game's real scenes, so that
// loading City brings in a player's car. PlayerCar() needs that car; the online test has none and
// does not call it.
class StartFreemodePanelTest : public DamageTest {
protected:
    StartFreemodePanelTest() { UseGameScenes(); }
    static VehicleController* PlayerCar() {
        return CarContainer::Instance->currCar->GetComponent<VehicleController>();
    }
};

// On the map the panel waits with the progress; the car's engine stays off and the play
// screen hidden until the player sets off.
TEST_F(StartFreemodePanelTest, WaitsWithTheProgressUntilThePlayerSetsOff) {
    // The panel counts trials with a result, not stars: trials 1 and 7 hold 3 and 1 stars and show
    // as 2. City's panel counts the crash arena series, so the City trial set below must leave the
    // figure alone.
    GameData::SetTrialStarsCount(Position::Trials_CrashArena, 1, 3);
    GameData::SetTrialStarsCount(Position::Trials_CrashArena, 7, 1);
    GameData::SetTrialStarsCount(Position::Trials_City, 2, 2);  // another series: not counted
    PrefsStore::SetInt("coins_collected_on_map_City", 12);
    ASSERT_TRUE(SceneManager::LoadScene("City"));
    Frames(10);
    ASSERT_NE(StartFreemodePanel::Instance, nullptr);
    const std::string panel = "StartCanvas/StartFreemodePanel/FreemodePanel/";
    EXPECT_EQ(Shown(panel + "Trials/Completed"), "2");
    EXPECT_EQ(Shown(panel + "Trials/Total"), "/51");
    EXPECT_EQ(Shown(panel + "Coins/Collected"), "12");
    EXPECT_EQ(Shown(panel + "Coins/Total"), "/72");
    EXPECT_FALSE(Active("StartCanvas/StartFreemodePanel/MultiplayerPanel"));
    EXPECT_FALSE(Active("PlayCanvas/TopBar"));
    EXPECT_FALSE(Active("PlayCanvas/TouchControls"));
    EXPECT_FALSE(PlayerCar()->engineRunning());

    ASSERT_TRUE(SetOff());
    Frames(2);
    EXPECT_FALSE(Active("StartCanvas/StartFreemodePanel"));
    EXPECT_TRUE(Active("PlayCanvas/TopBar"));
    EXPECT_TRUE(Active("PlayCanvas/TouchControls"));
    EXPECT_TRUE(PlayerCar()->engineRunning());
    EXPECT_EQ(Shown("PlayCanvas/MissionTimer"), "00:00:00");
}

TEST_F(StartFreemodePanelTest, OnlineItShowsTheRoomsPanel) {
    Session().MultiplayerMode = true;
    LoadSceneNow("Online", [] {
        BuildFile("layouts/play_screen");
        BuildFile("layouts/start_freemode_panel");
    });
    Frames(2);
    EXPECT_TRUE(Active("StartCanvas/StartFreemodePanel/MultiplayerPanel"));
    EXPECT_FALSE(Active("StartCanvas/StartFreemodePanel/FreemodePanel"));
    EXPECT_FALSE(Active("PlayCanvas/TopBar"));
    StartFreemodePanel::Instance->StartFreemode();  // no car here: only the screens change
    EXPECT_FALSE(StartFreemodePanel::Instance->IsShown());
    EXPECT_TRUE(Active("PlayCanvas/TopBar"));
}

}  // namespace
}  // namespace crumple::test
