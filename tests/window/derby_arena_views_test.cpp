// The derby arenas in the game's window, from three fixed viewpoints each (their
// Anchors/Views), without the play screen: each picture must show what makes the arena, the
// hangars of the airport, the dunes of the desert, the water and the ship of the dockyard, the
// brick warehouses of the industrial yard, the stands of the stadium under its night sky, the
// bands spiralling down the two whirlpools.
#include <cstdlib>
#include <map>
#include <string>

#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

// The hangars' orange door frames.
bool DoorOrange(Picture::Rgb c) { return c.r > 170 && c.g > 90 && c.g < 170 && c.b < 70; }
bool PlaneWhite(Picture::Rgb c) { return c.r > 215 && c.g > 215 && c.b > 215; }
bool Sand(Picture::Rgb c) { return c.r > 170 && c.g > 130 && c.b < 150 && c.r - c.b > 60; }
// The stands' seats as the floodlights show them at night: dim, but plainly red or yellow.
bool SeatRed(Picture::Rgb c) { return c.r > 50 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool SeatYellow(Picture::Rgb c) { return c.r > 50 && c.g > 40 && c.b * 3 < c.g && std::abs(c.r - c.g) < 25; }
bool NightSky(Picture::Rgb c) { return c.r < 50 && c.g < 50 && c.b < 80; }
// The whirlpool's blue bands on its pale concrete, the second one's orange ones on asphalt.
bool BandBlue(Picture::Rgb c) { return c.b > 150 && c.r < 90 && c.b > c.g + 50; }
bool BandOrange(Picture::Rgb c) { return c.r > 140 && c.g > 40 && c.g < 110 && c.b < 40; }
// The dockyard's basins under the grey sky, and the dark hull moored along the quay.
bool Water(Picture::Rgb c) { return c.b > c.r + 30 && c.g > c.r + 20 && c.b < 140 && c.r < 70; }
bool Hull(Picture::Rgb c) { return c.r < 60 && c.g < 60 && c.b < 70 && c.b > c.r; }
bool Brick(Picture::Rgb c) { return c.r > 90 && c.r > c.g + 45 && c.r > c.b + 60 && c.g > c.b; }

using DerbyArenas = ScriptedWindowRun;

TEST_F(DerbyArenas, EachViewShowsWhatMakesTheArena) {
    ASSERT_NO_FATAL_FAILURE(Play("derby_arenas.crumple"));
    const char* names[] = {
        "airport_apron",   "airport_hangars",       "airport_overview",    //
        "desert_bowl",     "desert_windpump",       "desert_overview",     //
        "dockyard_quay",   "dockyard_ship",         "dockyard_overview",   //
        "industrial_yard", "industrial_warehouses", "industrial_overview", //
        "stadium_stands",  "stadium_floor",         "stadium_overview",    //
        "whirlpool_funnel", "whirlpool_eye",        "whirlpool_overview",  //
        "whirlpool2_funnel", "whirlpool2_sweeper",  "whirlpool2_overview",
    };
    std::map<std::string, Picture> shots;
    for (const char* name : names) {
        shots[name] = Shot(name);
        if (!shots[name].pixels) return;
        EXPECT_GT(shots[name].Variety(), 40) << name << ": a picture, not a flat colour";
    }
    auto share = [&](const char* name, auto match, double top = 0, double bottom = 1) {
        const Picture& p = shots[name];
        return p.Share(match, static_cast<int>(p.height * top), static_cast<int>(p.height * bottom));
    };

    EXPECT_GT(share("airport_hangars", DoorOrange), 0.03) << "the hangars' door frames";
    EXPECT_GT(share("airport_apron", DoorOrange, 0, 0.5), 0.005) << "the hangars beyond the apron";
    EXPECT_GT(share("airport_overview", PlaneWhite), 0.02) << "the airliner";
    EXPECT_GT(share("airport_apron", IsSkyBlue, 0, 0.2), 0.5) << "under a clear sky";

    EXPECT_GT(share("desert_bowl", Sand, 0.4), 0.3) << "the sandy floor";
    EXPECT_GT(share("desert_overview", Sand), 0.3);
    EXPECT_LT(share("desert_bowl", DoorOrange), 0.01);

    EXPECT_GT(share("dockyard_overview", Water), 0.1) << "open water along the quay";
    EXPECT_GT(share("dockyard_ship", Hull, 0.45, 0.6), 0.3) << "the ship's hull";
    EXPECT_LT(share("industrial_overview", Water), 0.01) << "no water in the yard";

    EXPECT_GT(share("industrial_warehouses", Brick, 0.3, 0.6), 0.3) << "brick warehouses";
    EXPECT_GT(share("industrial_yard", Brick, 0.2, 0.5), 0.1);
    EXPECT_LT(share("desert_bowl", Brick), 0.02);

    EXPECT_GT(share("stadium_stands", SeatRed, 0.2, 0.5), 0.08) << "red seats above the floor";
    EXPECT_GT(share("stadium_stands", SeatYellow, 0.2, 0.5), 0.025) << "and yellow ones";
    EXPECT_GT(share("stadium_stands", NightSky, 0, 0.1), 0.6) << "under a night sky";
    EXPECT_GT(share("stadium_overview", SeatRed) + share("stadium_overview", SeatYellow), 0.06);

    EXPECT_GT(share("whirlpool_funnel", BandBlue, 0.3), 0.05) << "bands spiralling down the funnel";
    EXPECT_GT(share("whirlpool_eye", BandBlue), 0.02);
    EXPECT_LT(share("stadium_floor", BandBlue), 0.01) << "no bands elsewhere";
    EXPECT_GT(share("whirlpool2_funnel", BandOrange, 0.3), 0.02) << "orange bands down the second funnel";
    EXPECT_GT(share("whirlpool2_overview", BandOrange), 0.005);
    EXPECT_LT(share("whirlpool_funnel", BandOrange), 0.005) << "the first one's are blue";
}

}  // namespace
}  // namespace crumple::test
