// The stunt park and the crash arena in the game's window, from three fixed viewpoints each
// (their Anchors/Views), without the play screen: each picture must show what makes the
// place, the loop standing on the park's grass and the arena's banked walls round its floor.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

// The loop's saturated blue, unlike the paler sky above it.
bool LoopBlue(Picture::Rgb c) { return c.b > 150 && c.r < 90 && c.g < 150 && c.b > c.g + 60; }
bool Grass(Picture::Rgb c) { return c.g > 90 && c.g > c.r + 25 && c.g > c.b + 25; }
// The bowl's concrete walls where the low evening sun falls on them (the brown ground outside
// has far less blue, the arena's floor is darker).
bool SunlitWall(Picture::Rgb c) { return c.r > 115 && c.g > 85 && c.b > 65 && c.r - c.b < 70; }
// The arena's dark floor.
bool DarkFloor(Picture::Rgb c) { return c.r < 110 && c.g < 100 && c.b < 100 && std::abs(c.r - c.b) < 40; }

using StuntParkAndArena = ScriptedWindowRun;

TEST_F(StuntParkAndArena, EachViewShowsWhatMakesThePlace) {
    ASSERT_NO_FATAL_FAILURE(Play("stunt_park_and_arena.crumple"));
    Picture loop = Shot("park_loop"), jumps = Shot("park_jumps"), yard = Shot("park_yard");
    Picture bowl = Shot("arena_bowl"), kicker = Shot("arena_kicker"), stands = Shot("arena_stands");
    for (const Picture* p : {&loop, &jumps, &yard, &bowl, &kicker, &stands}) {
        if (!p->pixels) return;
        EXPECT_GT(p->Variety(), 40) << "a picture, not a flat colour";
    }
    const int horizon = loop.height * 2 / 5;

    // The stunt park: the loop stands out against the sky and the grass.
    EXPECT_GT(loop.Share(LoopBlue), 0.03) << "the loop covers a part of the frame";
    EXPECT_GT(loop.Share(Grass, horizon), 0.4) << "on the park's grass";
    EXPECT_GT(loop.Share(IsSkyBlue, 0, loop.height / 5), 0.5);
    EXPECT_GT(jumps.Share(Grass, horizon), 0.3);
    EXPECT_LT(jumps.Share(LoopBlue), 0.01) << "the jump line's view is another place";
    EXPECT_GT(yard.Share(Grass, horizon), 0.2);

    // The crash arena: banked walls round a dark floor, under an evening sky.
    EXPECT_GT(bowl.Share(SunlitWall, horizon), 0.12) << "the bowl's walls";
    EXPECT_LT(jumps.Share(SunlitWall, horizon), 0.05) << "no such walls in the park";
    EXPECT_GT(bowl.Share(DarkFloor, horizon), 0.2) << "the arena's floor";
    EXPECT_LT(bowl.Share(Grass), 0.01) << "no park grass in the arena";
    EXPECT_LT(bowl.Share(IsSkyBlue, 0, bowl.height / 5), 0.1) << "the arena's sky is its own";
    EXPECT_GT(kicker.Share(DarkFloor), 0.1);
}

}  // namespace
}  // namespace crumple::test
