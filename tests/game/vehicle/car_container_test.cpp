/*
 * Drives the container that puts the player's car into a scene, and checks which car it picks,
 * where the car stands and what may be done with it afterwards. Profile values and session flags
 * are set first, because the spawn happens while the container's holder is being activated and the
 * car exists as soon as that call returns. From there the tests work on the spawned car through
 * its controller, body, health and camera, stepping frames where a deferred destroy, a newly added
 * component or physics has to take effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_maneken.h"
#include "game/vehicle/car_body.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/player_car_keys.h"
#include "game/vehicle/reset_car_button.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "platform/prefs.h"
#include "runtime/input/input_system.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

using K = GameConstants;

class CarContainerTest : public CarsTest {
protected:
    void SetUp() override { Arena(); }

    // Changes what the following Container() calls spawn, so it has to run before them.
    static void PreTutorialRunning() {
        GameData::setIsPreTutorialStarted(true);
        PrefsStore::SetInt(K::PreTutorialStep, 0);
    }
    // Adding the component to an inactive holder puts its awake step off until the lists and the
    // camera are filled in; the final SetActive(true) then spawns the car within this call. The
    // holder stands away from the origin so that a car left at the container can be told from one
    // that merely sits at zero.
    CarContainer* Container(std::vector<Placement> spawns = {}) {
        GameObject* holder = GameObject::Create("CarContainer");
        holder->transform().localPosition = {5, 0, 5};
        holder->SetActive(false);
        auto* c = holder->AddComponent<CarContainer>();
        c->SpawnPositions = std::move(spawns);
        c->MultiplayerSpawnPoints = {{{40, 0, 0}, Quaternion::Euler(0, 90, 0)}};
        c->cameraController = GameObject::Create("Camera")->AddComponent<FollowCamera>();
        holder->SetActive(true);
        return c;
    }
};

// Rows with several flags set fix the precedence: online play wins over both the test drive and
// the pre-tutorial, and the pre-tutorial wins over the test drive.
struct WhichCar {
    const char* what;
    bool preTutorial, derby, testDrive, online;
    const char* expected;  // the object name of the car spawned
};

class WhichCarTest : public CarContainerTest, public ::testing::WithParamInterface<WhichCar> {};

TEST_P(WhichCarTest, FollowsProfileAndSession) {
    const WhichCar& w = GetParam();
    // Two different stored names show which of them the spawn used; the offline pre-tutorial rows
    // expect a car that is neither.
    GameData::setPlayerCar("Camaro");
    GameData::setTestDriveCar("Lambo");
    if (w.preTutorial) PreTutorialRunning();
    SessionData& s = Session();
    s.IsDerbyMode = w.derby;
    s.IsTestDrive = w.testDrive;
    s.MultiplayerMode = w.online;
    CarContainer* c = Container();
    ASSERT_TRUE(c->currCar) << w.what;
    EXPECT_EQ(c->currCar->name, w.expected) << w.what;
    // Container, registry and camera have to agree on the same new car, otherwise the view and
    // whatever asks the registry would follow different cars.
    EXPECT_EQ(c->currCarControllerV3(), c->currCar->GetComponent<VehicleController>());
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), c->currCarControllerV3());
    EXPECT_EQ(c->cameraController->target.get(), c->currCar.get());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhichCarTest,
    ::testing::Values(WhichCar{"chosen car", false, false, false, false, "Camaro"},
                      WhichCar{"test drive", false, false, true, false, "Lambo"},
                      WhichCar{"pre-tutorial derby", true, true, true, false, "HUNTER"},
                      WhichCar{"pre-tutorial free ride", true, false, false, false, "Veyron"},
                      WhichCar{"test drive online", false, false, true, true, "Camaro Netplay"},
                      WhichCar{"pre-tutorial online", true, true, false, true, "Camaro Netplay"}));

TEST_F(CarContainerTest, ThePreTutorialsCarCannotBeWrecked) {
    // The first car is spawned before the pre-tutorial starts and serves as the control: it shows
    // that the flag is normally on.
    EXPECT_TRUE(Container()->currCar->GetComponent<CarHealth>()->EnableWreck);
    PreTutorialRunning();
    EXPECT_FALSE(Container()->currCar->GetComponent<CarHealth>()->EnableWreck);
}

TEST_F(CarContainerTest, ASceneWithoutDamageTakesTheCarsHitPointsAway) {
    // Container() activates its holder before it returns, which is too late to set
    // DisableCarHealth, so this holder is built by hand. The frame afterwards lets the removal of
    // the component take effect.
    GameObject* holder = GameObject::Create("NoDamage");
    holder->SetActive(false);
    auto* c = holder->AddComponent<CarContainer>();
    c->DisableCarHealth = true;
    holder->SetActive(true);
    Frames(1);
    ASSERT_TRUE(c->currCar);
    EXPECT_EQ(c->currCar->GetComponent<CarHealth>(), nullptr);
}

TEST_F(CarContainerTest, AnUnknownStoredCarFallsBackToTheDefaultCar) {
    GameData::setPlayerCar("Trabant");
    CarContainer* c = Container();
    ASSERT_TRUE(c->currCar);
    EXPECT_EQ(c->currCar->name, K::DefaultCar);
    // The log has to carry the rejected name, so a silent fallback would not pass.
    EXPECT_TRUE(Logged("Trabant"));
}

TEST_F(CarContainerTest, PlacesTheCarAtASpawnPointOrLeavesItAtTheContainer) {
    std::vector<Placement> spawns = {{{100, 1, 0}, Quaternion::Euler(0, 90, 0)}, {{-100, 1, 0}, {}}};
    CarContainer* c = Container(spawns);
    Vector3 at = c->currCar->transform().position();
    // Which of the spawn points is taken is left open, so either one is accepted.
    EXPECT_TRUE(Vector3::Distance(at, spawns[0].position) < 0.01f || Vector3::Distance(at, spawns[1].position) < 0.01f);
    EXPECT_EQ(c->currCar->transform().parent(), &c->transform());

    // The car is a child of the container and goes with it. Without that and the frame after it,
    // the second car would share the arena with the first.
    Destroy(&c->gameObject());
    Frames(1);
    CarContainer* bare = Container();
    EXPECT_LT(Vector3::Distance(bare->currCar->transform().position(), {5, 0, 5}), 0.01f);
}

TEST_F(CarContainerTest, OnlineTheCarStartsAboveAnOnlineSpawnPoint) {
    Session().MultiplayerMode = true;
    CarContainer* c = Container();
    // The spawn point lies at height 0, so the expected 1 is the lift above it. Unlike an offline
    // car, this one has no parent.
    EXPECT_LT(Vector3::Distance(c->currCar->transform().position(), {40, 1, 0}), 0.01f);
    EXPECT_EQ(c->currCar->transform().parent(), nullptr);
    // A restart replaces the car and, started at once, runs its engine.
    Ref<GameObject> first = c->currCar;
    // The Ref taken above turns false once its object is destroyed, which proves that the old car
    // is gone and not merely dropped from currCar.
    c->SpawnMultiplayerCar(true);
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(c->currCar);
    EXPECT_NE(c->currCar->GetComponent<RunEngineAtAwake>(), nullptr);
    EXPECT_TRUE(c->currCarControllerV3()->engineRunning());
}

TEST_F(CarContainerTest, DerbyCarsDriveWithoutHeadlights) {
    CarContainer* lit = Container();
    EXPECT_TRUE(lit->currCarControllerV3()->lowBeamHeadlightsOn);
    Destroy(&lit->gameObject());
    Frames(1);
    // The flag has to be set before the container is activated, because the lights are decided as
    // the car spawns.
    Session().IsDerbyMode = true;
    CarContainer* derby = Container();
    EXPECT_FALSE(derby->currCar->GetComponent<CarStats>()->LightsOnAwake);
    EXPECT_FALSE(derby->currCarControllerV3()->lowBeamHeadlightsOn);
}

// The reset key and the reset button are one request with one rule.
TEST_F(CarContainerTest, TheResetKeyAndTheResetButtonFollowOneRule) {
    enum class Outcome { Refused, Reset, Checkpoint };
    struct Case {
        const char* what;
        // Puts the settled car or the session into the situation under test, just before the
        // request is made.
        std::function<void(CarContainer&)> state;
        Outcome outcome;
    };
    // The frame count decides what the car is doing when the request comes: 120 frames let it come
    // to rest on its roof, while 2 leave it falling from a height of 30.
    auto place = [this](CarContainer& c, Vector3 at, Vector3 euler, int frames) {
        c.currCar->transform().SetPositionAndRotation(at, Quaternion::Euler(euler.x, euler.y, euler.z));
        Frames(frames);
    };
    int checkpointReturns = 0;
    const Case cases[] = {
        {"on its wheels", [](CarContainer&) {}, Outcome::Reset},
        {"on its roof", [&](CarContainer& c) { place(c, {5, 1.5f, 5}, {0, 40, 170}, 120); }, Outcome::Reset},
        {"in flight", [&](CarContainer& c) { place(c, {5, 30, 5}, {}, 2); }, Outcome::Refused},
        {"cooling down", [](CarContainer& c) { c.currCarControllerV3()->StartResetCooldown(); }, Outcome::Refused},
        {"trial about to start", [](CarContainer&) { Session().StartMission = true; }, Outcome::Refused},
        {"trial running", [&](CarContainer& c) {
             // StartMission alone means refusal, as in the case before. With trialReset set as
             // well, the request calls that function and the car is not lifted.
             Session().StartMission = true;
             c.trialReset = [&] { ++checkpointReturns; };
         }, Outcome::Checkpoint},
    };
    InputSystem::Install();
    for (bool byKey : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (byKey ? ", key" : ", button"));
            // Session and counter outlive a single case, so the trial cases would otherwise leak
            // into the next ones.
            Session().StartMission = false;
            checkpointReturns = 0;
            CarContainer* container = Container();
            GameObject* screen = GameObject::Create("Screen");
            screen->AddComponent<PlayerCarKeys>();
            auto* button = screen->AddComponent<Button>();
            screen->AddComponent<ResetCarButton>();
            Frames(60);  // settled on its wheels
            c.state(*container);
            // Gives the button a frame to update its interactable state from the new situation.
            Frames(1);
            VehicleController* car = container->currCarControllerV3();
            // Measured after the situation is set up, since some cases move the car themselves.
            float before = car->transform().position().y;
            if (byKey) {
                InputSystem::PressKey(Key::R);
                Frames(1);
                InputSystem::ReleaseKey(Key::R);
            } else {
                EXPECT_EQ(button->interactable, c.outcome != Outcome::Refused);
                button->Press();
            }
            // A reset raises the car by more than 2 units, well beyond what the suspension could
            // do; a falling car can only get lower.
            bool lifted = car->transform().position().y > before + 2;
            EXPECT_EQ(lifted, c.outcome == Outcome::Reset);
            EXPECT_EQ(checkpointReturns, c.outcome == Outcome::Checkpoint ? 1 : 0);
            Destroy(&container->gameObject());
            Destroy(screen);
            Frames(1);
        }
    }
}

TEST_F(CarContainerTest, CountDownHoldsTheCarThenLetsItGo) {
    CarContainer* c = Container();
    auto* rb = c->currCar->GetComponent<Rigidbody>();
    c->StartCountDown();
    EXPECT_TRUE(rb->isKinematic);
    // At 60 frames a second the car is still held after 180 frames and free by frame 210, so the
    // release comes between 3 and 3.5 seconds.
    Frames(60 * 3);
    EXPECT_TRUE(rb->isKinematic);
    Frames(30);
    EXPECT_FALSE(rb->isKinematic);
}

TEST_F(CarContainerTest, ThirdPersonCameraTakesTheCarsOwnSettings) {
    GameData::setPlayerCar("U452");
    CarContainer* c = Container();
    // Starting from first person makes sure that SetTPSCam changes the mode and does not just find
    // it already set.
    c->cameraController->SetMode(FollowCamera::Mode::FirstPerson);
    c->SetTPSCam();
    EXPECT_EQ(c->cameraController->mode(), FollowCamera::Mode::ThirdPerson);
    EXPECT_GT(c->cameraController->distance, 6);  // a van is followed from further back
}

TEST_F(CarContainerTest, TheEngineRunsOnceStartedAndTheDriverShows) {
    CarContainer* c = Container();
    VehicleController* car = c->currCarControllerV3();
    auto* body = c->currCar->GetComponent<CarBody>();
    EXPECT_FALSE(car->engineRunning());
    EXPECT_FALSE(body->driver->activeSelf());
    // Adding the component is what starts the engine, one frame later; the driver appears with it,
    // while the ejected figure stays hidden.
    c->currCar->AddComponent<RunEngineAtAwake>();
    Frames(1);
    EXPECT_TRUE(car->engineRunning());
    EXPECT_TRUE(body->driver->activeSelf());
    EXPECT_FALSE(body->ejectedDriver->activeSelf());
}

}  // namespace
}  // namespace crumple::test
