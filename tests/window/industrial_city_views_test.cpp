// The industrial zone and the city seen from their fixed viewpoints: each shows what makes
// it that place, within the draw budget.
#include "game/modes/traffic_car.h"
#include "game/world/container_stack.h"
#include "tests/window/map_view.h"

namespace crumple::test {
namespace {

using IndustrialViews = MapView;
using CityViews = MapView;

// Each view follows the same order: Open starts the game and fills in the camera, LookFrom places
// it, and CoverageOf takes a picture from there with the objects and one without. The
// ASSERT_NO_FATAL_FAILURE wrappers matter because a failed ASSERT inside a helper only leaves the
// helper; without them the test would go on with no camera or from the previous viewpoint.
TEST_F(IndustrialViews, TheYardShowsContainersAndTheHarbourItsCranes) {
    ASSERT_NO_FATAL_FAILURE(Open("FREEMODE_INDUSTRIAL"));

    ASSERT_NO_FATAL_FAILURE(LookFrom("Yard"));
    Coverage containers = CoverageOf(WithComponent<ContainerStack>("Containers"), "industrial_yard");
    EXPECT_GT(containers.Share(), 0.15) << "stacks of containers fill the yard's view";

    ASSERT_NO_FATAL_FAILURE(LookFrom("Harbour"));
    Coverage cranes = CoverageOf(Objects({"Cranes/GantryWest", "Cranes/GantryMiddle", "Cranes/GantryEast"}),
                                 "industrial_harbour");
    // HorizonRow reads the camera's present pose, so it has to be asked before the next LookFrom.
    // Rows 0 to horizon are the part of the picture above it.
    int horizon = HorizonRow(cranes.height);
    EXPECT_GT(cranes.Share(0, horizon), 0.02) << "the gantry cranes stand against the sky";

    ASSERT_NO_FATAL_FAILURE(LookFrom("Warehouses"));
    Coverage halls = CoverageOf(Objects({"Warehouses"}), "industrial_warehouses");
    EXPECT_GT(halls.Share(), 0.2);
}

TEST_F(CityViews, DowntownRisesAboveTheHorizonAndTheCrossingShowsItsMarkingsAndTraffic) {
    ASSERT_NO_FATAL_FAILURE(Open("City"));

    ASSERT_NO_FATAL_FAILURE(LookFrom("Downtown"));
    Coverage buildings = CoverageOf(Objects({"Blocks"}), "city_downtown");
    int horizon = HorizonRow(buildings.height);
    // Share divides by the rows it is given, so in a very thin band a few pixels would pass for a
    // large share. In a picture 720 rows high the horizon must lie below row 72.
    ASSERT_GT(horizon, buildings.height / 10) << "the viewpoint looks out over the city, not at the sky";
    EXPECT_GT(buildings.Share(0, horizon), 0.3) << "buildings rise above the horizon";

    ASSERT_NO_FATAL_FAILURE(LookFrom("Crossing"));
    Coverage roads = CoverageOf(Objects({"Roads"}), "city_crossing");
    // With only the first row given, Share counts from the horizon down to the bottom row.
    EXPECT_GT(roads.Share(HorizonRow(roads.height)), 0.25) << "the crossing's roads fill the view below the horizon";
    Coverage markings = CoverageOf(Named("Roads", "paint_white"), "city_crossing_markings");
    EXPECT_GT(markings.Share(), 0.01) << "lines and zebra crossings on the roads";
    std::vector<GameObject*> traffic;
    // Cars are found by component rather than by path, wherever they are in the scene.
    for (TrafficCar* car : FindObjectsOfType<TrafficCar>()) traffic.push_back(&car->gameObject());
    Coverage cars = CoverageOf(traffic, "city_crossing_traffic");
    EXPECT_GT(cars.Share(), 0.002) << "traffic crosses the junction or waits at its lights";

    ASSERT_NO_FATAL_FAILURE(LookFrom("Highway"));
    Coverage highway = CoverageOf(Objects({"Highway"}), "city_highway");
    EXPECT_GT(highway.Share(), 0.05);
}

}  // namespace
}  // namespace crumple::test
