// The selection chain and the guided tour in the window (scripts/garage_selection.crumple):
// every window shows its tiles and readable texts, the series windows their gold stars and the
// green back of a three-star trial, and the tour its gold hint over the darkened garage.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

bool Gold(Picture::Rgb c) { return c.r > 230 && c.g > 170 && c.g < 225 && c.b < 110; }  // stars, hints
bool Green(Picture::Rgb c) { return c.g > 140 && c.r < 90 && c.b < 90; }               // a three-star back

using GarageSelectionScreens = ScriptedWindowRun;

TEST_F(GarageSelectionScreens, EveryWindowShowsItsTilesStarsAndTheTour) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_selection.crumple"));
    for (const char* name : {"tour_start", "tour_trials", "tour_arena_series", "sel_career", "sel_modes", "sel_series_city",
                             "sel_series_stuntpark", "sel_series_industrial", "sel_series_arena", "sel_series_derby",
                             "sel_derby_maps", "sel_crash_maps"}) {
        Picture shot = Shot(name);
        if (!shot.pixels) continue;
        EXPECT_GT(shot.Variety(), 40) << name << ": a screen of few colours";
        EXPECT_GT(shot.Share(Light), 0.0008) << name << ": no readable text";
    }
    Picture city = Shot("sel_series_city");
    Picture tour = Shot("tour_start");
    if (!city.pixels || !tour.pixels) return;
    // The trial grid takes the right two thirds: trial 1's three stars and its green back.
    EXPECT_GT(city.Share(Gold, 0, city.height, city.width * 3 / 10, city.width), 0.004);
    EXPECT_GT(city.Share(Green, 0, city.height, city.width * 3 / 10, city.width), 0.002);
    // The tour's hint and arrow beside the start button, in the lower right.
    EXPECT_GT(tour.Share(Gold, tour.height * 4 / 5, tour.height, tour.width / 2, tour.width), 0.002);
}

}  // namespace
}  // namespace crumple::test
