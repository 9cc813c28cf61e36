// The garage's room as its layout builds it: the display car resting on its stand, the lamps,
// the room's own ambient light (and the defaults back once it goes), and the drag area that
// orbits the camera.
#include <gtest/gtest.h>

#include "game/garage/showroom_drag_area.h"
#include "platform/render.h"
#include "platform/vehicle.h"
#include "tests/game/vehicle/cars_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

class GarageRoom : public CarsTest {
protected:
    void Open() {
        UseGameScenes();
        LoadSceneNow("GarageRoom", [] { BuildFile("layouts/garage/room"); });
        Frames(120);  // the display car settles on the stand
    }
};

TEST_F(GarageRoom, TheDisplayCarRestsOnItsStandUnderTheLamps) {
    Open();
    auto* showroom = Find<ShowroomSelector>("Showroom");
    ASSERT_TRUE(showroom);
    EXPECT_EQ(showroom->cars().size(), 30u) << "every car of the game can be shown";
    int shown = 0;
    for (VehicleController* car : showroom->cars()) shown += car->gameObject().activeSelf();
    EXPECT_EQ(shown, 1);
    GameObject* car = showroom->selectedCar();
    ASSERT_TRUE(car);
    float y = car->transform().position().y;
    EXPECT_GT(y, 0.2f) << "on the stand's top, not through it";
    EXPECT_LT(y, 0.6f) << "resting, not hanging in the air";
    Vector3 at = car->transform().position();
    Frames(30);
    EXPECT_LT(Vector3::Distance(car->transform().position(), at), 0.01f) << "settled";

    int lamps = 0;
    for (Light* light : FindObjectsOfType<Light>()) lamps += light->type != Light::Type::Directional;
    EXPECT_GE(lamps, 6) << "ceiling lamps and the car's headlights";
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_LT(RenderSettings::current().ambientSky.b, 0.5f) << "no blue sky light inside";

    LoadSceneNow("Elsewhere", [] {});
    Frames(2);
    EXPECT_TRUE(RenderSettings::current().fog) << "the next scene starts from the defaults";
}

TEST_F(GarageRoom, DraggingOrbitsTheCameraUnlessItIsSwitchedOff) {
    Open();
    auto* area = Find<ShowroomDragArea>("ShowroomDragCanvas/DragArea");
    auto* camera = Find<ShowroomCamera>("MainCamera");
    ASSERT_TRUE(area && camera);
    PointerEventData drag;
    drag.delta = {100, 0};
    float yaw = camera->yaw;
    area->OnDrag(drag);
    EXPECT_NE(camera->yaw, yaw);
    EXPECT_FALSE(camera->autoTurn) << "the player took over";

    camera->setEnabled(false);
    yaw = camera->yaw;
    area->OnDrag(drag);
    EXPECT_EQ(camera->yaw, yaw) << "parked at a close-up";
}

}  // namespace
}  // namespace crumple::test
