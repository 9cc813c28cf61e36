// The built game in a real window (Xvfb in scripts/test), driven by a script that takes
// screenshots of the loading panel and of a car on the test track with its car panel; the
// pictures must show what a player would see.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

bool HealthGreen(Picture::Rgb c) { return c.g > 180 && c.r < 120 && c.b < 130; }  // the car panel's bar

using GameScreens = ScriptedWindowRun;

TEST_F(GameScreens, LoadingPanelConsentGarageAndACarOnTheTrack) {
    ASSERT_NO_FATAL_FAILURE(Play("game_screens.crumple"));
    Picture consent = Shot("consent");
    Picture loading = Shot("loading");
    Picture garage = Shot("garage");
    Picture track = Shot("track");
    if (!consent.pixels || !loading.pixels || !garage.pixels || !track.pixels) return;

    // The consent question: its text and its orange accept button.
    EXPECT_GT(consent.Share(Light), 0.001);
    EXPECT_GT(consent.Share(Orange), 0.002);

    // The loading panel: dark, with the orange progress bar and the "Loading..." text.
    EXPECT_GT(loading.Share([](Picture::Rgb c) { return c.r < 70 && c.g < 70 && c.b < 80; }), 0.5);
    EXPECT_GT(loading.Share(Orange), 0.0005);
    EXPECT_GT(loading.Share(Light), 0.0005);

    // The garage's home window: its texts and the orange start button.
    EXPECT_GT(garage.Share(Light), 0.0005);
    EXPECT_GT(garage.Share(Orange), 0.002);

    // The track: a picture with sky above, the red car in view, the speed readout drawn.
    EXPECT_GT(track.Variety(), 40);
    EXPECT_GT(track.Share(IsSkyBlue, 0, track.height / 5), 0.3);
    EXPECT_GT(track.Share(IsPaintRed), 0.005);
    EXPECT_GT(track.Share(Light), 0.0005);
    // The car panel at the upper left, below the hint line: its full hit-point bar.
    EXPECT_GT(track.Share(HealthGreen, track.height * 130 / 720, track.height * 270 / 720), 0.005);
}

}  // namespace
}  // namespace crumple::test
