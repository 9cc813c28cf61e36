/*
 * Lets AiDriver steer simulated cars and checks where they go: round a loop of waypoints, under a
 * speed limit, after a tagged target and past a block. A test makes a car on the fixture's arena,
 * adds the driver, picks FollowWaypoints or ChaseTarget, then steps frames and samples the car.
 * The last test repeats one drive after different numbers of earlier drivers and requires the same
 * course, so state left over from a former scene must not reach the steering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vehicle/ai_driver.h"
#include "platform/vehicle/waypoints.h"
#include "tests/runtime/vehicle/car_fixture.h"

namespace crumple::test {
namespace {

class AiDriverTest : public CarTest {
protected:
    // A square loop of four waypoints, `side` metres a side, starting ahead of the origin.
    WaypointsContainer* Loop(float side) {
        GameObject* route = GameObject::Create("route");
        auto* container = route->AddComponent<WaypointsContainer>();
        // The first corner lies straight ahead of a car that starts at the origin facing +z, and
        // the rest follow clockwise seen from above, ending at the origin. With a side of 60,
        // index 2 is {60, 0, 0}.
        Vector3 corners[] = {{0, 0, side}, {side, 0, side}, {side, 0, 0}, {0, 0, 0}};
        int i = 0;
        for (Vector3 c : corners) {
            GameObject* p = GameObject::Create("wp" + std::to_string(i++), &route->transform());
            p->transform().localPosition = c;
        }
        return container;
    }
    // The player's car, kinematic: moved by the test.
    GameObject* Target(Vector3 pos) {
        GameObject* t = &MakeCar("player", pos)->gameObject();
        t->tag = "Player";
        t->GetComponent<Rigidbody>()->isKinematic = true;
        return t;
    }
    std::vector<Vector3> DrivePastABlock(int earlier);
};

TEST_F(AiDriverTest, FollowsALoopOfWaypoints) {
    WaypointsContainer* route = Loop(60);
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    car->gameObject().tag = "AI";
    auto* ai = car->gameObject().AddComponent<AiDriver>();
    ai->FollowWaypoints(route);
    std::vector<int> visited{ai->currentWaypoint};
    // Allows a minute of simulated time, but stops at six entries. Only changes of waypoint are
    // recorded, so the expected list shows the order as well as the wrap from 3 back to 0.
    for (int i = 0; i < 60 * 60 && visited.size() < 6; ++i) {
        Frames(1);
        if (ai->currentWaypoint != visited.back()) visited.push_back(ai->currentWaypoint);
        ASSERT_GT(car->transform().up().y, 0.5f) << "rolled over at frame " << i;
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(route->ClosestTo({59, 0, 1}), 2);
}

TEST_F(AiDriverTest, SpeedLimitHoldsTheCarBack) {
    // At 60 km/h the car covers about 250 m in 15 s, so it stays on the first 400 m straight and
    // no corner slows it down.
    WaypointsContainer* route = Loop(400);
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    auto* ai = car->gameObject().AddComponent<AiDriver>();
    ai->FollowWaypoints(route);
    ai->limitSpeed = true;
    ai->maximumSpeed = 60;
    float fastest = 0;
    for (int i = 0; i < 60 * 15; ++i) {
        Frames(1);
        // Leaves out the first five seconds, so the bounds of 50 and 66 judge the speed held near
        // the limit of 60, not the start.
        if (i > 60 * 5) fastest = std::max(fastest, car->speed());
    }
    EXPECT_GT(fastest, 50);
    EXPECT_LT(fastest, 66);
}

TEST_F(AiDriverTest, ChasesATargetThatComesWithinItsDetector) {
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    auto* ai = car->gameObject().AddComponent<AiDriver>();
    ai->ChaseTarget();
    ai->detectorRadius = 80;
    // About 162 m from the bot, twice the detector radius of 80. The later move to {40, 0.7f, 40}
    // brings it to about 57 m.
    GameObject* player = Target({150, 0.7f, 60});
    Frames(30);
    EXPECT_EQ(ai->target(), nullptr);  // out of range: it waits
    EXPECT_LT(car->speed(), 1);

    player->transform().localPosition = {40, 0.7f, 40};
    Frames(2);
    EXPECT_EQ(ai->target(), player);
    // The target drives off sideways at 30 km/h; the bot turns after it and catches up.
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        // 30 km/h is 8.33 m/s, or about 0.14 m a frame at 60 frames a second. Over the whole loop
        // the target gets about 167 m away from where it was found.
        player->transform().Translate({30 / 3.6f / 60, 0, 0});
        Frames(1);
        closest = std::min(closest, Vector3::Distance(car->transform().position(), player->transform().position()));
    }
    EXPECT_LT(closest, 6);
}

TEST_F(AiDriverTest, LosesATargetThatLeavesAndIgnoresOtherTags) {
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    auto* ai = car->gameObject().AddComponent<AiDriver>();
    ai->ChaseTarget();
    ai->detectorRadius = 30;
    // At about 14 m the stranger is nearer than the player at 20 m, so a driver that chose by
    // distance alone would pick the wrong one. The tag set by Target is replaced before the first
    // frame runs.
    GameObject* stranger = Target({10, 0.7f, 10});
    stranger->tag = "Untagged";
    GameObject* player = Target({0, 0.7f, 20});
    Frames(3);
    EXPECT_EQ(ai->target(), player);
    player->transform().localPosition = {0, 0.7f, 200};
    Frames(3);
    EXPECT_EQ(ai->target(), nullptr);
}

TEST_F(AiDriverTest, SteersAroundAnObstacleInItsWay) {
    WaypointsContainer* route = GameObject::Create("route")->AddComponent<WaypointsContainer>();
    // The only waypoint is straight behind the block, which fills x -2 to 2 at z 39 to 41. The
    // direct line runs through it, so the car has to leave that line to get past.
    GameObject::Create("far", &route->transform())->transform().localPosition = {0, 0, 200};
    GameObject* block = GameObject::Create("block");
    block->transform().localPosition = {0, 1, 40};
    block->AddComponent<BoxCollider>()->size = {4, 2, 2};
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    auto* ai = car->gameObject().AddComponent<AiDriver>();
    ai->FollowWaypoints(route);
    ai->waypointReachDistance = 1;
    bool hit = false;
    // Keeps a hit once seen, whatever is struck later. Only impacts with the block count.
    car->AddImpactListener([&] { hit |= car->lastCollision().collider->gameObject().name == "block"; });
    for (int i = 0; i < 60 * 6 && car->transform().position().z < 50; ++i) Frames(1);
    EXPECT_GT(car->transform().position().z, 45);
    EXPECT_FALSE(hit);
}

// The drive past the block above from a fresh start, after `earlier` drivers lived and went with
// the scene before (the bots of a map played earlier in the run): the car's position every
// tenth of a second.
std::vector<Vector3> AiDriverTest::DrivePastABlock(int earlier) {
    // The order matters: clear the previous drive, let the earlier drivers live for a frame, clear
    // them too, then call SetUp by hand, because the arena has to be built again after the reset.
    Engine::Reset();
    LoadSceneNow("Earlier", [] {});
    for (int i = 0; i < earlier; ++i) GameObject::Create("earlier" + std::to_string(i))->AddComponent<AiDriver>();
    Frames(1);
    Engine::Reset();
    SetUp();
    WaypointsContainer* route = GameObject::Create("route")->AddComponent<WaypointsContainer>();
    GameObject::Create("far", &route->transform())->transform().localPosition = {0, 0, 200};
    GameObject* block = GameObject::Create("block");
    block->transform().localPosition = {0, 1, 40};
    block->AddComponent<BoxCollider>()->size = {4, 2, 2};
    VehicleController* car = MakeCar("bot", {0, 1, 0});
    car->gameObject().AddComponent<AiDriver>()->FollowWaypoints(route);
    std::vector<Vector3> trace;
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        // Every sixth of 300 frames gives 50 samples, 0.1 s apart.
        if (i % 6 == 0) trace.push_back(car->rigidbody()->position());
    }
    return trace;
}

TEST_F(AiDriverTest, DriversThatCameAndWentBeforeDoNotChangeTheCourse) {
    // The baseline goes through the same resets with no earlier drivers, so their number is all
    // that differs between the runs.
    const std::vector<Vector3> fresh = DrivePastABlock(0);
    for (int earlier : {1, 2, 5}) {
        std::vector<Vector3> after = DrivePastABlock(earlier);
        ASSERT_EQ(after.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            // Stops at the first sample that differs, and the message turns its index into time:
            // sample 23 is 2.3 s into the drive.
            ASSERT_TRUE(after[i] == fresh[i]) << "after " << earlier << " drivers the course parts at "
                                              << i / 10.0 << " s";
        }
    }
}

}  // namespace
}  // namespace crumple::test
