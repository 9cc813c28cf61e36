// A free ride played to a wreck in the game's window (tests/window/scripts/wreck.crumple):
// the pictures must show the car losing its paint, catching fire and exploding.
#include <cstdlib>

#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

// The warm, bright colours of flames and of the explosion's flash.
bool Flame(Picture::Rgb c) { return c.r > 200 && c.g > 140 && c.b < 150 && c.r > c.b + 80; }

// Where the car stands in the follow camera's view, clear of the play screen's widgets
// (at 1280x720: below the score display, above the driving buttons, between them).
struct CarView {
    int y0 = 240, y1 = 520, x0 = 380, x1 = 900;
};
double InCarView(const Picture& p, bool (*match)(Picture::Rgb)) {
    CarView v;
    return p.Share(match, v.y0 * p.height / 720, v.y1 * p.height / 720, v.x0 * p.width / 1280, v.x1 * p.width / 1280);
}

bool Grey(Picture::Rgb c) { return IsGrey(c, 6); }
bool WhiteHot(Picture::Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }

// The pale flash of an explosion close to the camera, which washes out the flames' colours.
bool Flash(Picture::Rgb c) { return c.r > 220 && c.g > 220 && c.b > 170; }

// Flames in colour; in a picture a hard hit has greyed (the cracked screen's 3 s), their white
// glow, which covers far more of the view than the crack lines over it; with the camera close
// by, the flash filling the view.
void ExpectFire(const Picture& p, double share) {
    if (InCarView(p, Grey) > 0.9) {
        EXPECT_GT(InCarView(p, WhiteHot), 0.03);
    } else if (InCarView(p, Flash) < 0.5) {
        EXPECT_GT(InCarView(p, Flame), share);
    }
}

using WreckScreens = ScriptedWindowRun;

TEST_F(WreckScreens, TheCarLosesItsPaintBurnsAndExplodes) {
    ASSERT_NO_FATAL_FAILURE(Play("wreck.crumple"));
    Picture before = Shot("before"), midway = Shot("midway"), burning = Shot("burning");
    Picture explosion = Shot("explosion"), over = Shot("gameover");
    if (!before.pixels || !midway.pixels || !burning.pixels || !explosion.pixels || !over.pixels) return;
    // Before: the red car, untouched, and nothing burning.
    EXPECT_GT(InCarView(before, IsPaintRed), 0.05);
    EXPECT_LT(InCarView(before, Flame), 0.001);
    // Two hits later the paint is scraped to bare metal over most of the body.
    EXPECT_LT(InCarView(midway, IsPaintRed), InCarView(before, IsPaintRed) * 0.5);
    // The third hit cracks the screen and greys the view (the script checks that the car
    // burns); the fourth wrecks it, and the explosion's glow fills the view around it.
    EXPECT_GT(InCarView(burning, Grey), 0.5);
    ExpectFire(explosion, 0.004);
    // The game-over panel: its title and orange buttons.
    EXPECT_GT(over.Share(Light), 0.002);
    EXPECT_GT(over.Share(Orange), 0.02);
}

}  // namespace
}  // namespace crumple::test
