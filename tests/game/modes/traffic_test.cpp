#include <gtest/gtest.h>

#include "game/modes/traffic_car.h"
#include "game/modes/traffic_light.h"
#include "game/modes/traffic_system.h"
#include "game/vehicle/car_health.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "tests/game/modes/police_traffic_fixture.h"

namespace crumple::test {
namespace {

// Steps the given traffic cars among each other and the given lights, as the traffic system
// would, so that a test places every car itself.
class TestTraffic : public Component {
public:
    std::vector<Ref<TrafficCar>> cars;
    std::vector<TrafficLight*> lights;
    // The positions are gathered before any car drives, so that all cars decide on the same moment
    // and their order in the list does not matter. A car's own position is in that list too.
    void FixedUpdate() override {
        std::vector<Vector3> positions;
        for (auto& c : cars) positions.push_back(c->transform().position());
        for (auto& c : cars) c->Drive(positions, lights);
    }
};

class TrafficTest : public PoliceTrafficTest {
protected:
    // A straight road north from the origin and back: a route of two points.
    void StraightRoad() {
        // The waypoints are children of the road in the order they are made, so point 0 is the
        // north end. CarAt() sends its cars there first, which makes them drive along increasing
        // z.
        Pieces({"ground"});
        GameObject* road = GameObject::Create("Road");
        route = road->AddComponent<WaypointsContainer>();
        GameObject::Create("North", &road->transform())->transform().localPosition = {0, 0, 500};
        GameObject::Create("South", &road->transform())->transform().localPosition = {0, 0, -500};
        traffic = GameObject::Create("TestTraffic")->AddComponent<TestTraffic>();
    }
    TrafficCar* CarAt(float z) {
        GameObject* go = Assets::Instantiate("Traffic/Golf", {0, 0.6f, z}, Quaternion::identity());
        auto* car = go->GetComponent<TrafficCar>();
        car->route = route;
        car->nextPoint = 0;
        traffic->cars.emplace_back(car);
        return car;
    }
    static float Speed(TrafficCar* car) { return car->GetComponent<VehicleController>()->speed(); }
    static float Z(TrafficCar* car) { return car->transform().position().z; }

    WaypointsContainer* route = nullptr;
    TestTraffic* traffic = nullptr;
};

TEST(TrafficLightCycle, GreenYellowRedFromTheOffset) {
    TrafficLight light;
    using P = TrafficLight::Phase;
    struct Case { float offset; double time; P phase; };
    // The offset is added to the time and the sum wraps at 26 s: green up to 10, yellow up to 13,
    // then red. Offset 13 at 23.5 gives 36.5, which is 10.5 into the cycle and so yellow; offset
    // -3 at 0 must wrap up to 23, which is red.
    const Case cases[] = {{0, 0, P::Green},   {0, 9.9, P::Green}, {0, 10, P::Yellow}, {0, 12.9, P::Yellow},
                          {0, 13, P::Red},    {0, 25.9, P::Red},  {0, 26, P::Green},  {0, 52.5, P::Green},
                          {13, 0, P::Red},    {13, 12.9, P::Red}, {13, 13, P::Green}, {13, 23.5, P::Yellow},
                          {-3, 0, P::Red}};
    for (const Case& c : cases) {
        light.phaseOffset = c.offset;
        EXPECT_EQ(light.PhaseAt(c.time), c.phase) << "offset " << c.offset << ", time " << c.time;
    }
}

TEST_F(TrafficTest, ALightGovernsCarsBeforeItsLineGoingItsWayInItsLane) {
    Pieces({"ground"});
    GameObject* go = GameObject::Create("Light");
    go->transform().localPosition = {10, 0, 50};
    auto* light = go->AddComponent<TrafficLight>();  // facing north, 8 m of road
    Vector3 north{0, 0, 1}, south{0, 0, -1}, east{1, 0, 0};
    struct Case { Vector3 at, heading; float distance; };
    // The line is at z = 50, so a car at z = 20 has 30 m to go, and -1 means the light does not
    // concern it. With 8 m of road, x = 13 is within 4 m of the light and x = 15 is not; a car 90
    // m away is too far off to be governed.
    const Case cases[] = {{{10, 0.5f, 20}, north, 30}, {{13, 0.5f, 45}, north, 5},  {{15, 0.5f, 20}, north, -1},
                          {{10, 0.5f, 60}, north, -1}, {{10, 0.5f, 20}, south, -1}, {{10, 0.5f, 20}, east, -1},
                          {{10, 0.5f, -40}, north, -1}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(light->DistanceToLine(c.at, c.heading), c.distance) << c.at.x << ", " << c.at.z;
    }
    Frames(1);
    EXPECT_NE(go->transform().Find("Head"), nullptr);  // its pole and head stand beside the road
}

TEST_F(TrafficTest, ACarStopsBehindAnotherAtItsDistance) {
    StraightRoad();
    TrafficCar* standing = CarAt(90);
    TrafficCar* follower = CarAt(0);
    Frames(2);
    // The car in front loses its engine after two frames and stays as an obstacle about 90 m
    // ahead, which gives the follower room to reach full speed before it has to brake.
    standing->GetComponent<VehicleController>()->KillEngine();
    float fastest = 0;
    for (int i = 0; i < 60 * 14; ++i) {
        Frames(1);
        // The top speed is kept because a follower that did not set off would also be standing at
        // the end.
        fastest = std::max(fastest, Speed(follower));
    }
    EXPECT_GT(fastest, 35);  // it was on its way at the traffic's speed
    EXPECT_LT(Speed(follower), 1);
    // The distance between centres less half a car at both ends gives the free space from bumper
    // to bumper, which is what the follow distance is compared with.
    float gap = Z(standing) - Z(follower) - 2 * TrafficCar::kCarHalfLength;
    EXPECT_GT(gap, 0.5f * follower->followDistance);
    EXPECT_LT(gap, follower->followDistance + 6);
    CarHealth* health = follower->GetComponent<CarHealth>();
    EXPECT_FLOAT_EQ(health->CarHp(), health->originalCarHP);  // no touch
}

TEST_F(TrafficTest, ACarWaitsAtARedLightAndGoesOnAtGreen) {
    StraightRoad();
    GameObject* go = GameObject::Create("Light");
    go->transform().localPosition = {0, 0, 100};
    auto* light = go->AddComponent<TrafficLight>();
    // The offset starts the cycle at the beginning of red, so the light turns green at 13 s: the
    // 12 s below end in red, and 6 s more reach 5 s into green.
    light->phaseOffset = 13;  // red for its first 13 s
    traffic->lights = {light};
    TrafficCar* car = CarAt(0);
    Seconds(12);
    EXPECT_EQ(light->phase(), TrafficLight::Phase::Red);
    EXPECT_LT(Speed(car), 1);
    float front = Z(car) + TrafficCar::kCarHalfLength;
    EXPECT_LT(front, 100);
    // The nose must stop within 12 m of the line, so a car that braked much too early, or did not
    // move off at all, fails as well.
    EXPECT_GT(front, 88);
    Seconds(6);
    EXPECT_EQ(light->phase(), TrafficLight::Phase::Green);
    EXPECT_GT(Z(car), 110);
}

class TrafficSystemTest : public TrafficTest {
protected:
    // The ring road's traffic around a player's car at the origin (when `withPlayer`).
    TrafficSystem* Ring(bool withPlayer, int cars) {
        Pieces({"ground", "traffic"});
        TrafficSystem* system = FindObjectOfType<TrafficSystem>();
        // The count is set before a frame has run, so the system finds it when it places its first
        // cars.
        system->carCount = cars;
        if (withPlayer) {
            player = Assets::Instantiate("GameReadyCars/L04", {0, 0.6f, 0}, Quaternion::identity());
            VehicleRegistry::SetActivePlayerVehicle(player->GetComponent<VehicleController>());
        }
        return system;
    }
    GameObject* player = nullptr;
};

TEST_F(TrafficSystemTest, NoTrafficOnlineOrWithoutAPlayersCar) {
    TrafficSystem* alone = Ring(false, 3);
    Frames(30);
    EXPECT_FALSE(alone->initialised());
    EXPECT_TRUE(FindObjectsOfType<TrafficCar>().empty());

    // This time a player's car is present, so the online mode is the one thing left that can keep
    // the traffic away.
    Session().MultiplayerMode = true;
    TrafficSystem* online = Ring(true, 3);
    Frames(30);
    EXPECT_FALSE(online->initialised());
    EXPECT_TRUE(FindObjectsOfType<TrafficCar>().empty());
}

// The cars appear on the routes out of view, a wreck is taken away after its delay and its
// place filled after another, and cars on their roofs or left far behind go.
TEST_F(TrafficSystemTest, CarsComeOutOfViewAndWrecksMakeWayForNewOnes) {
    TrafficSystem* system = Ring(true, 3);
    // Short delays keep the test quick, and the waits further down are built on them: a wreck goes
    // after 2 s and its place is filled 3 s later.
    system->wreckRemoveDelay = 2;
    system->respawnDelay = 3;
    Frames(10);
    ASSERT_TRUE(system->initialised());
    std::vector<TrafficCar*> cars = system->Cars();
    ASSERT_EQ(cars.size(), 3u);
    Camera* camera = Camera::main();
    for (TrafficCar* car : cars) {
        Vector3 at = car->transform().position();
        float d = Vector3::Distance(at, player->transform().position());
        EXPECT_GE(d, system->minSpawnDistance);
        EXPECT_LE(d, system->maxSpawnDistance + 1);
        Vector3 to = (at - camera->transform().position()).normalized();
        // A dot product below 0.7 means more than about 45 degrees away from the camera's forward
        // direction.
        EXPECT_LT(Vector3::Dot(to, camera->transform().forward()), 0.7f) << "in view at " << at.x << ", " << at.z;
        EXPECT_EQ(car->gameObject().tag, "AI");
    }
    // A Ref turns false when its object is destroyed, so the wreck can be asked about after the
    // system has removed it; the raw pointers in the list could not.
    Ref<TrafficCar> wreck = cars[0];
    wreck->GetComponent<CarHealth>()->WreckCar();
    Seconds(1.8f);
    EXPECT_TRUE(wreck);
    Seconds(0.4f);
    EXPECT_FALSE(wreck);
    EXPECT_EQ(system->Cars().size(), 2u);
    EXPECT_EQ(system->WaitingPlaces(), 1);
    // The wreck went about 0.2 s before this wait, so it ends near 2.9 s, just short of the
    // refill, and the next half second passes it.
    Seconds(2.7f);
    EXPECT_EQ(system->Cars().size(), 2u);
    Seconds(0.5f);
    EXPECT_EQ(system->Cars().size(), 3u);

    // One rolled onto its roof stays there a while, then goes.
    Ref<TrafficCar> rolled = system->Cars()[0];
    Rigidbody* body = rolled->GetComponent<Rigidbody>();
    // The car is lifted before it is turned over, so that its roof does not end up inside the
    // road.
    body->setPosition(body->position() + Vector3{0, 1.5f, 0});
    body->setRotation(Quaternion::Euler(0, 0, 180) * body->rotation());
    Seconds(4.5f);
    EXPECT_TRUE(rolled);
    Seconds(1);
    EXPECT_FALSE(rolled);

    player->GetComponent<Rigidbody>()->setPosition({0, 0.6f, 900});
    Frames(3);
    EXPECT_TRUE(system->Cars().empty());  // nothing of the ring within reach up there
}

}  // namespace
}  // namespace crumple::test
