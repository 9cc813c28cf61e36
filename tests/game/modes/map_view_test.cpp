// The map view of a free-ride map: its camera starts off, shows its panel when switched on
// and draws into the panel's picture from above the car; icons on it follow their objects,
// in their type's colour and order, and hide while the view is off.
#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/map_camera.h"
#include "game/modes/map_object_canvas.h"
#include "game/vehicle/car_container.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

// Loads the free-ride map with the player's car and follows the map view from its switch to the
// screen. Activating the map camera's object shows the panel and registers a camera that draws
// into the panel's texture; icons are then placed by where that camera sees their objects. The
// fixture loads the scene and keeps the camera and the car, and each test switches the view itself
// and runs frames before it looks. The last test needs no scene, as it calls the icon's static
// functions with plain numbers.
class MapViewTest : public DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene("NEWFREEMODE"));
        Frames(30);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use map and
        // car without checking them for null.
        ASSERT_TRUE(MapCamera::Instance && CarContainer::Instance && CarContainer::Instance->currCar);
        map = MapCamera::Instance;
        car = CarContainer::Instance->currCar.get();
    }
    // Any type other than "Player" gives a Bonus icon. The type is set after the template has been
    // instantiated, so callers run frames before they read the icon's state.
    MapObjectCanvas* IconOn(GameObject& target, const char* type) {
        GameObject* go = Assets::Instantiate("MapObjectCanvas");
        go->transform().SetParent(&target.transform(), false);
        auto* icon = go->GetComponent<MapObjectCanvas>();
        icon->mapObjectType = std::string_view(type) == "Player" ? MapObjectCanvas::MapObjectType::Player
                                                                 : MapObjectCanvas::MapObjectType::Bonus;
        return icon;
    }
    // Asks for the state in the hierarchy, so a panel that is itself active under an inactive
    // parent counts as hidden.
    bool ViewShown() const { return map->view->gameObject().activeInHierarchy(); }

    MapCamera* map = nullptr;
    GameObject* car = nullptr;
};

TEST_F(MapViewTest, TheViewStartsOffAndShowsWhatTheCameraDrawsFromAboveTheCar) {
    EXPECT_FALSE(map->gameObject().activeSelf());
    EXPECT_FALSE(ViewShown());
    EXPECT_TRUE(Camera::TextureCameras().empty());

    map->gameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(ViewShown());
    ASSERT_EQ(Camera::TextureCameras().size(), 1u);
    Camera* camera = Camera::TextureCameras().front();
    // Both must be the same texture object, otherwise the panel would show a picture that this
    // camera does not draw.
    EXPECT_EQ(camera->targetTexture, map->view->GetComponent<Image>()->texture);
    EXPECT_EQ(camera->targetTexture->width(), map->pictureSize);
    // Straight above the car, which is the middle of the picture.
    Vector3 below = camera->WorldToViewportPoint(car->transform().position());
    // Viewport x and y run from 0 to 1 across the picture, so 0.5 is its middle; z is the distance
    // in front of the camera, here its height over the car.
    EXPECT_NEAR(below.x, 0.5f, 0.01f);
    EXPECT_NEAR(below.y, 0.5f, 0.01f);
    EXPECT_NEAR(below.z, map->height, 1.0f);

    map->gameObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(ViewShown());
    EXPECT_TRUE(Camera::TextureCameras().empty());
}

TEST_F(MapViewTest, IconsFollowTheirObjectsInsideThePanelAndHideWhileTheViewIsOff) {
    MapObjectCanvas* player = IconOn(*car, "Player");
    GameObject* coin = GameObject::Create("BonusCoin");
    // Only x differs from the car's position, so on the map the coin must be shifted sideways and
    // stay level with the car.
    coin->transform().setPosition(car->transform().position() + Vector3{40, 0, 0});
    MapObjectCanvas* bonus = IconOn(*coin, "Bonus");
    Frames(2);
    EXPECT_FALSE(player->icon->gameObject().activeSelf()) << "hidden while the map view is off";

    map->gameObject().SetActive(true);
    Frames(2);
    ASSERT_TRUE(player->icon->gameObject().activeSelf());
    Rect panel = map->view->screenRect();
    Vector2 carIcon = player->icon->screenRect().center();
    EXPECT_NEAR(carIcon.x, panel.center().x, 2.0f);
    EXPECT_NEAR(carIcon.y, panel.center().y, 2.0f);
    Vector2 coinIcon = bonus->icon->screenRect().center();
    EXPECT_GT(coinIcon.x, carIcon.x + 5) << "east of the car is right on the map";
    EXPECT_NEAR(coinIcon.y, carIcon.y, 2.0f);
    EXPECT_EQ(player->outline->color, MapObjectCanvas::OutlineColor(MapObjectCanvas::MapObjectType::Player));
    // The higher order is drawn on top, so the player's icon stays visible where a bonus icon
    // overlaps it.
    EXPECT_GT(player->GetComponent<Canvas>()->sortingOrder, bonus->GetComponent<Canvas>()->sortingOrder);

    // Far outside the view the icon hides rather than sticking to the panel's edge.
    coin->transform().setPosition(car->transform().position() + Vector3{2000, 0, 0});
    Frames(1);
    EXPECT_FALSE(bonus->icon->gameObject().activeSelf());
}

TEST(MapObjectIcons, TypesColoursOrderAndThePlayersPulse) {
    using Type = MapObjectCanvas::MapObjectType;
    // OtherPlayer is covered here alone, since IconOn makes only the other two types.
    struct Case {
        Type type;
        Color outline;
        int order;
    } cases[] = {
        {Type::Bonus, {1, 0.92156863f, 0.015686275f, 1}, 0},
        {Type::OtherPlayer, {0, 0, 1, 1}, 1},
        {Type::Player, {0, 1, 0, 1}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapObjectCanvas::OutlineColor(c.type), c.outline);
        EXPECT_EQ(MapObjectCanvas::SortingOrder(c.type), c.order);
    }
    // The pulse grows from 1 to 1.2 at half a second and is back at 1 after a whole one. It
    // repeats every second, so 3.25 gives the same scale as 0.25.
    EXPECT_NEAR(MapObjectCanvas::PulseScale(0), 1.0f, 1e-4f);
    EXPECT_NEAR(MapObjectCanvas::PulseScale(0.5f), 1.2f, 1e-4f);
    EXPECT_NEAR(MapObjectCanvas::PulseScale(1.0f), 1.0f, 1e-4f);
    EXPECT_NEAR(MapObjectCanvas::PulseScale(3.25f), MapObjectCanvas::PulseScale(0.25f), 1e-4f);

    Vector2 at;
    Rect panel{20, 500, 200, 200};
    // The viewport point is scaled to the panel and moved to its corner: 20 + 0.25 * 200 = 70 and
    // 500 + 0.75 * 200 = 650.
    ASSERT_TRUE(MapObjectCanvas::IconPosition({0.25f, 0.75f, 300}, panel, at));
    EXPECT_EQ(at, (Vector2{70, 650}));
    EXPECT_FALSE(MapObjectCanvas::IconPosition({0.5f, 0.5f, -1}, panel, at)) << "behind the camera";
    // 1.2 is past the right edge of the 0 to 1 range, so the point is refused, not clamped to the
    // edge.
    EXPECT_FALSE(MapObjectCanvas::IconPosition({1.2f, 0.5f, 300}, panel, at));
}

}  // namespace
}  // namespace crumple::test
