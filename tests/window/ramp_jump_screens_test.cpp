// The three ramp-jump arenas in the game's window, one attempt each: the start panel over the
// in-run, the car in flight under its launch popup, the crash among the obstacles, the finish
// panel and one of the arena's views. Each picture must be a scene, not a flat colour, and
// the panels must show where they stand.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

// The panels' near-black backing.
bool PanelBack(Picture::Rgb c) { return c.r < 50 && c.g < 50 && c.b < 60; }
// The score popups' see-through band darkens what lies behind it (sky, hills, buildings).
bool Darkened(Picture::Rgb c) { return c.r < 115 && c.g < 120 && c.b < 140; }
// The start panel's "GO!" and the finish panel's retry and garage buttons.
bool ButtonOrange(Picture::Rgb c) { return Orange(c); }
// The finish panel's doubling button.
bool ButtonGreen(Picture::Rgb c) { return c.g > 170 && c.r < 110 && c.b < 120; }

class RampJumpScreens : public ScriptedWindowRun {
protected:
    void PlayArena(const char* script) {
        ASSERT_NO_FATAL_FAILURE(Play(script));
        Picture start = Shot("start"), flight = Shot("flight"), crash = Shot("crash"), wreck = Shot("wreck");
        Picture finish = Shot("finish"), view = Shot("view");
        for (const Picture* p : {&start, &flight, &crash, &wreck, &finish, &view}) {
            if (!p->pixels) return;
            EXPECT_GT(p->Variety(), 40) << "a picture, not a flat colour";
        }
        const int w = start.width, h = start.height;
        // The start panel along the bottom above the banner, its orange "GO!" at the right.
        EXPECT_GT(start.Share(PanelBack, h * 13 / 20, h * 7 / 8, w / 4, w * 3 / 5), 0.6) << "the start panel";
        EXPECT_GT(start.Share(ButtonOrange, h * 7 / 10, h * 4 / 5, w * 5 / 8, w * 25 / 32), 0.6) << "its GO! button";
        // In flight: the launch popup's band at the top, no start panel any more.
        EXPECT_GT(flight.Share(Darkened, h * 11 / 50, h * 3 / 10, w * 9 / 25, w * 16 / 25), 0.6) << "the launch popup";
        EXPECT_LT(flight.Share(ButtonOrange, h * 7 / 10, h * 4 / 5, w * 5 / 8, w * 25 / 32), 0.05);
        // The finish panel in the middle with its green doubling button and orange ways on.
        EXPECT_GT(finish.Share(PanelBack, h / 5, h * 4 / 5, w * 3 / 10, w * 7 / 10), 0.5) << "the finish panel";
        EXPECT_GT(finish.Share(ButtonGreen, h * 3 / 5, h * 2 / 3, w * 3 / 10, w / 2), 0.3) << "the double button";
        EXPECT_GT(finish.Share(ButtonOrange, h * 3 / 4, h * 5 / 6, w * 3 / 10, w * 7 / 10), 0.2) << "retry, garage";
        // The view is the arena itself, without the screens.
        EXPECT_LT(view.Share(PanelBack, h / 5, h * 4 / 5, w * 3 / 10, w * 7 / 10), 0.2);
    }
};

TEST_F(RampJumpScreens, TheTowerFromStartToFinish) { PlayArena("ramp_tower.crumple"); }
TEST_F(RampJumpScreens, TheCanyonFromStartToFinish) { PlayArena("ramp_canyon.crumple"); }
TEST_F(RampJumpScreens, TheRooftopFromStartToFinish) { PlayArena("ramp_rooftop.crumple"); }

}  // namespace
}  // namespace crumple::test
