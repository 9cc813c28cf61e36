// The garage in its window, every window of it in a picture (scripts/garage_windows.crumple):
// each must show the lit room or its panel with readable texts and the buttons in their
// colours, not a blank or single-coloured screen.
#include <fstream>

#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

bool Green(Picture::Rgb c) { return c.g > 150 && c.r < 110 && c.b < 120; }  // buy buttons
bool Blue(Picture::Rgb c) { return c.b > 180 && c.r < 90 && c.g > 90 && c.g < 160; }  // online, test drive
bool Gold(Picture::Rgb c) { return c.r > 230 && c.g > 170 && c.g < 225 && c.b < 110; }  // money

using GarageScreens = ScriptedWindowRun;

TEST_F(GarageScreens, EveryWindowShowsItsPanelsOverTheRoom) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_windows.crumple"));
    for (const char* name : {"first_car", "first_car_video", "purchase", "home", "browsing_locked", "modes", "trials",
                             "trial_series", "derby", "locked_item", "settings", "shop", "profile", "online"}) {
        Picture shot = Shot(name);
        if (!shot.pixels) continue;
        EXPECT_GT(shot.Variety(), 40) << name << ": a screen of few colours";
        EXPECT_GT(shot.Share(Light), 0.0008) << name << ": no readable text";
    }
    Picture home = Shot("home");
    Picture browsing = Shot("browsing_locked");
    Picture first = Shot("first_car");
    if (!home.pixels || !browsing.pixels || !first.pixels) return;
    const int header = home.height * 68 / 720;
    // Home: the header's money in gold, the start button orange, online blue above it (the
    // banner takes the bottom centre).
    EXPECT_GT(home.Share(Gold, 0, header), 0.01);
    EXPECT_GT(home.Share(Orange, home.height * 4 / 5, home.height), 0.05);
    EXPECT_GT(home.Share(Blue, home.height * 2 / 3, home.height * 4 / 5), 0.02);
    // Browsing a locked car: its closed-car panel on the right with the test-drive button.
    EXPECT_GT(browsing.Share(Blue, 0, browsing.height, browsing.width * 2 / 3, browsing.width), 0.02);
    // The first-car choice: its green button under the car, no header.
    EXPECT_GT(first.Share(Green, first.height * 4 / 5, first.height), 0.05);
    EXPECT_LT(first.Share(Gold, 0, header, 0, first.width / 2), 0.001);
}

// The home window at each quality level: the room lit and the car on its stand at all three.
class GarageAtQuality : public ScriptedWindowRun, public ::testing::WithParamInterface<int> {};

TEST_P(GarageAtQuality, TheHomeWindowShowsTheRoomAndTheCar) {
    std::string script = dir.file("quality.crumple");
    std::ofstream(script) << "set-pref GraphicQuality int " << GetParam() << "\n"
                          << "set-pref FirstGarageLoad int 1\n"
                          << "set-pref DailyRewardCalendarDay int 14\n"  // no calendar over the room
                             "wait-active SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton\n"
                             "press SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton\n"
                             "wait-scene Garage\n"
                             "wait-active GarageCanvas/FirstCarChoose/BuyButton 5\n"
                             "press GarageCanvas/FirstCarChoose/BuyButton\n"
                             "press GarageCanvas/PurchaseStatusPopup/SuccesPopup/Panel/OkButton\n"
                             "press GarageCanvas/Tutorial/SkipButton\n"
                             "wait 1.5\n"
                             "screenshot home\n"
                             "quit\n";
    ASSERT_NO_FATAL_FAILURE(Play(script));
    Picture home = Shot("home");
    if (!home.pixels) return;
    EXPECT_GT(home.Variety(), 60);
    // The red starting car in the middle of the screen.
    EXPECT_GT(home.Share(IsPaintRed, home.height / 3, home.height * 2 / 3, home.width / 3, home.width * 2 / 3), 0.05);
    EXPECT_GT(home.Share(Orange, home.height * 4 / 5, home.height), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Levels, GarageAtQuality, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace crumple::test
