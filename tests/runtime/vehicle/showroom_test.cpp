/*
 * Checks the showroom's car selector and its orbiting camera on three cars named A, B and C. The
 * fixture parents the cars to a spawn object and gives that object to the selector, whose callback
 * records the name of each car it reports. The tests then drive the selector or a camera aimed at
 * its selected car, and read back the active cars, the index, the recorded names or the camera's
 * position.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/showroom.h"
#include "tests/runtime/vehicle/car_fixture.h"

namespace crumple::test {
namespace {

class ShowroomTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        spawn = GameObject::Create("spawn");
        for (const char* name : {"A", "B", "C"}) {
            VehicleController* car = MakeCar(name, {0, 1, 0});
            car->transform().SetParent(&spawn->transform());
            // All cars start switched off, so a car found active later was switched on by the
            // selector.
            car->gameObject().SetActive(false);
        }
        // Configured before it wakes, as a scene sets its fields.
        GameObject* display = GameObject::Create("display");
        display->SetActive(false);
        selector = display->AddComponent<ShowroomSelector>();
        selector->spawnPoint = spawn;
        selector->onSelected = [this](VehicleController& c) { shown.push_back(c.gameObject().name); };
        // Waking comes last: the selector must already have its spawn point and callback when it
        // starts.
        display->SetActive(true);
    }
    std::vector<std::string> active() const {
        std::vector<std::string> out;
        // Goes by each car's own active flag, in the selector's order, so a second car left on
        // would show up as an extra name.
        for (VehicleController* c : selector->cars()) {
            if (c->gameObject().activeSelf()) out.push_back(c->gameObject().name);
        }
        return out;
    }
    GameObject* spawn = nullptr;
    ShowroomSelector* selector = nullptr;
    std::vector<std::string> shown;
};

TEST_F(ShowroomTest, ShowsExactlyOneCarWithoutPlayerControl) {
    ASSERT_EQ(selector->cars().size(), 3u);
    EXPECT_EQ(active(), (std::vector<std::string>{"A"}));
    for (VehicleController* c : selector->cars()) EXPECT_FALSE(c->canControl);
    EXPECT_EQ(selector->selectedCar()->name, "A");
}

TEST_F(ShowroomTest, NextAndPreviousWrapAndSelectByNameIgnoresUnknownNames) {
    // Three cars give indices 0 to 2: back from A wraps to C, then two steps forward wrap to A and
    // reach B.
    selector->Previous();
    EXPECT_EQ(active(), (std::vector<std::string>{"C"}));
    selector->Next();
    selector->Next();
    EXPECT_EQ(active(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(selector->SelectByName("C"));
    EXPECT_FALSE(selector->SelectByName("Z"));
    // Index 7 is past the last car; like the unknown name it returns false and leaves C selected,
    // with C still the last name reported.
    EXPECT_FALSE(selector->Select(7));
    EXPECT_EQ(active(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(selector->selectedIndex(), 2);
    EXPECT_EQ(shown.back(), "C");
}

TEST_F(ShowroomTest, CameraOrbitsTurnsWhenIdleAndFliesToAnAnchor) {
    GameObject* cam = GameObject::Create("cam");
    auto* orbit = cam->AddComponent<ShowroomCamera>();
    orbit->target = selector->selectedCar();
    orbit->idleDelay = 1;
    orbit->autoTurn = false;
    orbit->idleTimer = 0;
    Frames(30);
    float yaw = orbit->yaw;
    // The orbit's centre is the car's position raised by height, so the camera must sit one orbit
    // distance from that point.
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), orbit->target->transform().position() + Vector3{0, orbit->height, 0}),
                orbit->distance, 0.05f);
    Frames(60);
    EXPECT_TRUE(orbit->autoTurn);  // idle long enough
    EXPECT_GT(orbit->yaw, yaw);
    orbit->OnDrag({10, 0});
    EXPECT_FALSE(orbit->autoTurn);
    EXPECT_FLOAT_EQ(orbit->idleTimer, 0);
    orbit->idleTimer = -36000;
    orbit->OnDrag({10, 0});
    EXPECT_FLOAT_EQ(orbit->idleTimer, -36000);  // a negative timer is left alone

    GameObject* anchor = GameObject::Create("EngineCam");
    // The anchor is given no parent, so this local position is also the world position the camera
    // is compared with.
    anchor->transform().localPosition = {0, 2, 3};
    orbit->MoveToAnchor(&anchor->transform());
    Frames(60);
    EXPECT_TRUE(orbit->atAnchor());
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), {0, 2, 3}), 0, 1e-3f);
    orbit->ReturnToDefault();
    Frames(60);
    EXPECT_FALSE(orbit->atAnchor());
    EXPECT_GT(Vector3::Distance(cam->transform().position(), {0, 2, 3}), 1);
}

}  // namespace
}  // namespace crumple::test
