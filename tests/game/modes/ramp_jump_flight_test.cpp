// The ramp-jump arena from the start panel to the crash: the car held on the panel, the
// down-force volumes, the launch (once per attempt), the distance, control kept until the
// first crash after the launch, and the obstacles' bonus.
#include <gtest/gtest.h>

#include "game/modes/c_obstable.h"
#include "game/modes/whole_numbers.h"
#include "game/modes/top_bar.h"
#include "game/vehicle/camera_config.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_manager.h"
#include "platform/camera.h"
#include "platform/prefs.h"
#include "tests/game/modes/ramp_jump_fixture.h"

namespace crumple::test {
namespace {

// Plays the arena through the whole game, from the held car on the start panel to the finish
// panel. The start button gives control, the launch volume fixes the launch position and speed,
// and the first crash after that takes control away, after which a car at rest finishes the
// attempt. Tests put the car in place by setting its body's position and velocity, then wait for a
// state with a time limit, as physics does not give exact frames. Results are read from the one
// game controller and from the canvas.
TEST_F(RampJumpTest, TheCarWaitsOnTheStartPanelStiffenedWithTheArenasRecordsShown) {
    Open([] {
        // Stored while still in the garage, so the records exist before the yard loads and its
        // panel reads them. They are shown rounded to the nearest whole number: 57.4 as 57 and
        // 131.6 as 132.
        PrefsStore::SetFloat("_best_jump_on_map_RampJumpYard", 57.4f);
        PrefsStore::SetFloat("_best_launchspeed_on_map_RampJumpYard", 131.6f);
    });
    EXPECT_TRUE(Active("RampJumpCanvas/StartGamePanel"));
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel"));
    EXPECT_FALSE(Active("RampJumpCanvas/TouchControls"));
    EXPECT_FALSE(Active("RampJumpCanvas/TopBar"));
    EXPECT_EQ(Shown("RampJumpCanvas/StartGamePanel/BestJump/Value"), "57");
    EXPECT_EQ(Shown("RampJumpCanvas/StartGamePanel/BestSpeed/Value"), "132");
    EXPECT_FALSE(Car()->canControl);
    EXPECT_FALSE(Car()->engineRunning());
    for (Axle axle : {Axle::Front, Axle::Rear}) {
        EXPECT_FLOAT_EQ(Car()->SuspensionSpringForce(axle), 100000);
        EXPECT_FLOAT_EQ(Car()->SuspensionDistance(axle), 0.3f);
    }
    FollowCamera* camera = Game().playerCamera.get();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->target.get(), &Car()->gameObject());
    EXPECT_FLOAT_EQ(camera->distance, 9);
    EXPECT_FLOAT_EQ(camera->height, 5);
    EXPECT_FLOAT_EQ(camera->viewHeightRatio, 0.25f);
    EXPECT_FALSE(camera->cameraCollisions);
    EXPECT_FALSE(Car()->GetComponent<CameraConfig>()) << "the car's own camera settings are gone";

    ASSERT_TRUE(Press("RampJumpCanvas/StartGamePanel/StartButton"));
    run->Frames(2);
    EXPECT_TRUE(Car()->canControl);
    EXPECT_TRUE(Car()->engineRunning());
    EXPECT_TRUE(Game().gameIsStarted);
    EXPECT_FALSE(Active("RampJumpCanvas/StartGamePanel"));
    EXPECT_TRUE(Active("RampJumpCanvas/TouchControls"));
    EXPECT_TRUE(Active("RampJumpCanvas/TopBar"));
    CarHealth* health = Car()->GetComponent<CarHealth>();
    ASSERT_TRUE(health);
    EXPECT_FALSE(health->EnableWreck) << "a car cannot be wrecked in the arena";
    EXPECT_FLOAT_EQ(health->GetHPPercent(), 100);
}

TEST_F(RampJumpTest, TheDownForceVolumesSwitchTheExtraForceOnAndOffAgain) {
    OpenAndStart();
    // 30 km/h is about 8.3 m/s, so the 2 s limit allows roughly 16 m of rolling to reach the first
    // volume.
    Place(0, 6, 30);
    ASSERT_TRUE(SecondsUntil([] { return Game().enableDownForce; }, 2)) << "on in the first volume";
    ASSERT_TRUE(SecondsUntil([] { return !Game().enableDownForce; }, 3)) << "off in the second";
    EXPECT_FALSE(Game().launched);
}

TEST_F(RampJumpTest, ASecondEntryIntoTheLaunchVolumeLaunchesNothing) {
    OpenAndStart();
    EXPECT_EQ(Popups(), 0);
    LaunchAt(40);
    // Position and speed are copied here, so they can be compared with the controller's values
    // after the second pass.
    Vector3 launchedAt = Game().launchPosition;
    float speed = Game().launchSpeed;
    EXPECT_NEAR(speed, 40, 4);
    EXPECT_NEAR(launchedAt.z, 27, 1.5f) << "where the car's nose met the volume";
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(Shown("RampJumpCanvas/PrevScoreContainer/LaunchPopup/Title"), "LAUNCH!");
    EXPECT_EQ(Shown("RampJumpCanvas/PrevScoreContainer/LaunchPopup/Score"), RoundedText(speed));
    EXPECT_TRUE(Car()->GetComponent<DisassembleManager>()->SwayOnFirstCrash);
    EXPECT_FLOAT_EQ(Car()->GetComponent<CarHealth>()->CarHp(), 10);
    EXPECT_FLOAT_EQ(Body()->drag, 0.1f);
    // Long enough for one drag step, 0.1 + 0.02 = 0.12, and well short of the second step at two
    // seconds.
    Seconds(1.1f);
    EXPECT_NEAR(Body()->drag, 0.12f, 1e-4f) << "the drag rises each second after the launch";
    EXPECT_NEAR(Body()->angularDrag, 0.12f, 1e-4f);

    // The launched flag is already set, so this call only places the car and returns without
    // running a frame. The second of play that follows is what carries it through the volume, at
    // 25 m/s from z = 24.
    LaunchAt(90);  // back through the volume, faster
    Seconds(1);
    EXPECT_EQ(Game().launchPosition, launchedAt);
    EXPECT_FLOAT_EQ(Game().launchSpeed, speed);
    EXPECT_EQ(Popups(), 1) << "no second launch popup";
}

TEST_F(RampJumpTest, BeforeTheLaunchTheDistanceStaysZeroAndAStoppedCarCannotFinish) {
    OpenAndStart();
    Place(0, -20, 40);
    // At 40 km/h the car rolls at most about 17 m in this time, from z = -20 to around -3, so it
    // brakes far short of the launch volume near z = 27.
    Seconds(1.5f);
    Pedals(0, 1);
    ASSERT_TRUE(SecondsUntil([] { return Car()->speed() < 0.5f; }, 4));
    Pedals(0, 0);
    // A finished attempt shows its panel three seconds after the car comes to rest, so five
    // seconds would bring it out if standing still were enough.
    Seconds(5);
    EXPECT_FALSE(Game().launched);
    EXPECT_FLOAT_EQ(Game().distance, 0);
    EXPECT_TRUE(Car()->canControl);
    EXPECT_FALSE(Game().finishing());
    EXPECT_TRUE(Game().gameIsStarted);
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel"));
}

TEST_F(RampJumpTest, ALaunchedCarThatHitsNothingKeepsControlAndTheAttemptRunsOn) {
    OpenAndStart();
    LaunchAt(40);
    // 40 km/h is about 11 m in a second, so 5 leaves room for the speed lost on the way.
    Seconds(1);
    EXPECT_GT(Game().distance, 5) << "measured from the launch on";
    Pedals(0, 1);
    ASSERT_TRUE(SecondsUntil([] { return Car()->speed() < 0.5f; }, 4));
    Pedals(0, 0);
    Seconds(5);
    EXPECT_TRUE(Car()->canControl);
    EXPECT_TRUE(Active("RampJumpCanvas/TouchControls"));
    EXPECT_FALSE(Game().finishing());
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel"));
    // The distance is the straight line from the launch point to where the car is now, and it is
    // still kept up to date while the attempt runs.
    EXPECT_NEAR(Game().distance, Vector3::Distance(CarAt(), Game().launchPosition), 0.01f);
}

TEST_F(RampJumpTest, TheFirstCrashAfterTheLaunchEndsControlAndTheCarAtRestFinishes) {
    OpenAndStart();
    // The launch has to come first, as it is the first crash after it that ends control.
    // CrashIntoWall then moves the car in front of the wall, and the launch stays recorded.
    LaunchAt(40);
    CrashIntoWall(50);
    EXPECT_FALSE(Active("RampJumpCanvas/TouchControls")) << "the driving buttons go with the control";
    EXPECT_TRUE(Car()->GetComponent<DisassembleManager>()->isCrashed);
    ASSERT_TRUE(SecondsUntil([] { return Game().finishing(); }, 15)) << "at rest";
    EXPECT_FALSE(Game().gameIsStarted);
    EXPECT_FLOAT_EQ(Body()->drag, 0.1f) << "the drag back to the launch's";
    // The two waits straddle the three-second delay: 2.8 s is just before it and 3.2 s in all just
    // after.
    Seconds(2.8f);
    EXPECT_FALSE(Active("RampJumpCanvas/FinishPanel")) << "three seconds after the car came to rest";
    Seconds(0.4f);
    EXPECT_TRUE(Active("RampJumpCanvas/FinishPanel"));
    EXPECT_FALSE(Active("RampJumpCanvas/TopBar"));
}

TEST_F(RampJumpTest, EachObstaclePaysItsBonusOnceToTheFirstTaggedCar) {
    OpenAndStart();
    auto* crate = GameObject::FindByPath("Crate")->GetComponent<C_Obstable>();
    auto* pile = GameObject::FindByPath("Pile")->GetComponent<C_Obstable>();
    EXPECT_TRUE(GameObject::FindByPath("Crate")->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_TRUE(GameObject::FindByPath("Pile/Top")->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(GameObject::FindByPath("Pile/Bottom")->layer, Layers::kObstacle);

    // Boxes dropped on them: an untagged one pays nothing, one tagged "AI" takes the pile's.
    auto drop = [](const char* tag, Vector3 at) {
        GameObject* box = GameObject::Create("Box");
        box->tag = tag;
        box->transform().localPosition = at;
        auto* rb = box->AddComponent<Rigidbody>();
        rb->mass = 30;
        box->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
    };
    // The boxes fall from above the crate at x = 0 and the pile at x = 40. A fall of 4.5 m takes
    // about one second, so both have landed within the 1.5 s.
    drop("Untagged", {0, 3, 70});
    drop("AI", {40, 4.5f, 70});
    Seconds(1.5f);
    // The untagged hit must leave the crate unpaid, so that its 25 is still there for the player's
    // car later on.
    EXPECT_FALSE(crate->isCrashed);
    EXPECT_TRUE(pile->isCrashed);
    EXPECT_FLOAT_EQ(Game().bonus, 40);

    // At about 8.3 m/s the car covers the 10 m to z = 70 in 1.2 s, inside the wait.
    Place(40, 60, 30);  // the player's car into the pile: paid already
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Game().bonus, 40);
    Place(0, 60, 30);  // into the crate, twice
    Seconds(1.5f);
    // The pile's 40 plus the crate's 25. The second run into the crate must leave the sum at 65,
    // not raise it to 90.
    EXPECT_FLOAT_EQ(Game().bonus, 65);
    EXPECT_EQ(Shown("RampJumpCanvas/PrevScoreContainer/CrashPopup/Title"), "CRASH!");
    Place(0, 62, 30);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Game().bonus, 65);
}

}  // namespace
}  // namespace crumple::test
