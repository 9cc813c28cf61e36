/*
 * Crashes cars into a wall and into each other and checks what their impact listeners are told.
 * Listen copies the car's collision data into `reports` at each call, and the tests then compare
 * the entries or the times between them. The cases cover speed and place of a hard hit, the pause
 * between repeated reports, contacts too gentle to report, removed listeners and both sides of a
 * crash.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/time.h"
#include "platform/random.h"
#include "tests/runtime/vehicle/car_fixture.h"

namespace crumple::test {
namespace {

// A copy of one impact. The car keeps only its latest collision, so the values have to be saved
// before the next one replaces them.
struct Report {
    double time;
    Vector3 position, velocity;
    int speedOnEnter;
    std::string other;
};

class ImpactTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        // A fixed seed makes the jitter in the report interval the same on each run. The base
        // SetUp comes first because it loads the scene that the wall is created in.
        Random::InitState(7);
        wall = GameObject::Create("wall");
        wall->transform().localPosition = {0, 1.5f, 40};
        wall->AddComponent<BoxCollider>()->size = {20, 3, 1};
    }
    void Listen(VehicleController* car) {
        car->AddImpactListener([this, car] {
            const Collision& c = car->lastCollision();
            reports.push_back({Time::fixedTime(), car->impactLocalPosition(), car->impactLocalVelocity(),
                               car->speedOnEnterCollision(), c.collider ? c.collider->gameObject().name : ""});
        });
    }
    GameObject* wall = nullptr;
    std::vector<Report> reports;
};

TEST_F(ImpactTest, WallAtAHundredReportsTheSpeedBeforeTheHitAtTheFront) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    car->maximumSpeed = 100;
    Listen(car);
    Frames(30);
    Launch(car, 100);
    car->input.throttle = 1;  // holds the speed until the hit
    // At 27.8 m/s the nose needs about 1.3 s to reach the wall, so two seconds take in the hit and
    // the slowing after it.
    Frames(120);
    ASSERT_FALSE(reports.empty());
    const Report& first = reports.front();
    EXPECT_EQ(first.other, "wall");
    EXPECT_NEAR(first.speedOnEnter, 100, 4);
    EXPECT_GT(first.position.z, 1.5f);          // the nose, in the car's frame
    EXPECT_LT(first.velocity.z, -20);           // the wall comes at the car, backwards
    EXPECT_LT(car->speed(), 60);                // the car itself has slowed
}

TEST_F(ImpactTest, PressingIntoAWallReportsNoMoreOftenThanTheJitteredInterval) {
    VehicleController* car = MakeCar("car", {0, 1, 36});
    Listen(car);
    Frames(30);
    // Shove the car at the wall every step: each step brings fresh closing contacts.
    for (int i = 0; i < 240; ++i) {
        car->rigidbody()->setVelocity({0, 0, 5});
        Frames(1);
    }
    ASSERT_GE(reports.size(), 8u);
    double lo = 1e9, hi = 0;
    for (std::size_t i = 1; i < reports.size(); ++i) {
        double gap = reports[i].time - reports[i - 1].time;
        lo = std::min(lo, gap);
        hi = std::max(hi, gap);
    }
    double step = 1.0 / 60;
    // The interval is 0.2 s varied by up to 40 % either way, so 0.12 to 0.28 s. The upper bound
    // allows one more step, because a report has to wait for the next physics step.
    EXPECT_GE(lo, 0.2 * 0.6 - 1e-6);
    EXPECT_LE(hi, 0.2 * 1.4 + step + 1e-6);
    // Rounding to whole steps could explain a spread of one step, so only a larger one proves that
    // the interval varies.
    EXPECT_GT(hi - lo, step);  // the jitter is there
}

TEST_F(ImpactTest, GentleContactsAreNoImpacts) {
    VehicleController* car = MakeCar("car", {0, 1, 37.3f});  // the nose 5 cm from the wall
    Listen(car);
    Frames(30);
    Launch(car, 1.8f);  // rolls into it at half a metre a second
    Frames(120);
    EXPECT_TRUE(reports.empty());
    // The latest collision is recorded even when it is too weak to call the listeners.
    ASSERT_TRUE(car->lastCollision().collider);  // the contact was seen
    EXPECT_EQ(car->lastCollision().collider->gameObject().name, "wall");
}

TEST_F(ImpactTest, ListenersCanBeRemoved) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    int calls = 0;
    int id = car->AddImpactListener([&] { ++calls; });
    car->RemoveImpactListener(id);
    Frames(30);
    // The same launch at the wall as in the first test, so a listener still attached would be
    // called.
    Launch(car, 100);
    Frames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(ImpactTest, CarToCarBothSidesReport) {
    VehicleController* a = MakeCar("a", {0, 1, 0});
    // Turned by 180 degrees to face the other car. The noses start 15.8 m apart and close at 90
    // km/h, 25 m/s, so they meet after about 0.6 s.
    VehicleController* b = MakeCar("b", {0, 1, 20}, 180);
    std::vector<std::string> seen;
    a->AddImpactListener([&] { seen.push_back("a:" + a->lastCollision().collider->gameObject().name); });
    b->AddImpactListener([&] { seen.push_back("b:" + b->lastCollision().collider->gameObject().name); });
    Frames(30);
    Launch(a, 60);
    Launch(b, 30);
    Frames(90);
    ASSERT_GE(seen.size(), 2u);
    // Searches the whole log, because neither the order of the two cars nor the number of reports
    // is fixed.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "a:b"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "b:a"), seen.end());
    EXPECT_EQ(b->lastCollision().rigidbody.get(), a->rigidbody());
}

}  // namespace
}  // namespace crumple::test
