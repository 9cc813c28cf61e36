/*
 * Drives whole cars through the physics and checks how they behave: settling, accelerating,
 * braking, steering, drifting, jumping, landing, nitro, suspension, changes of wheels and resets.
 * A typical test makes a car slightly above the arena, lets it settle for some frames, sets its
 * input or launches it, then steps on and compares speed, attitude or wheel state. Input stays set
 * until a test changes it, so one throttle or brake value acts over many frames. At 60 frames a
 * second, Frames(120) is two seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/runtime/vehicle/car_fixture.h"

namespace crumple::test {
namespace {

using DrivingTest = CarTest;

TEST_F(DrivingTest, SettlesOnItsWheels) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(120);
    EXPECT_FALSE(car->isAirborne());
    for (VehicleWheel* w : car->wheels()) EXPECT_TRUE(w->isGrounded());
    EXPECT_LT(car->speed(), 0.5f);
    EXPECT_GT(car->transform().up().y, 0.999f);
}

TEST_F(DrivingTest, AcceleratesTowardsItsMaximumSpeedAndNotPastIt) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    car->maximumSpeed = 100;
    Frames(60);
    car->input.throttle = 1;
    float fastest = 0, atFiveSeconds = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        Frames(1);
        // Taken every frame, because a short overshoot past the maximum would not show in the
        // speed at the end.
        fastest = std::max(fastest, car->speed());
        if (i == 300) atFiveSeconds = car->speed();
    }
    EXPECT_GT(atFiveSeconds, 60);  // brisk
    EXPECT_GT(car->speed(), 95);
    EXPECT_LE(fastest, 100.5f);
    // Nearly equal speeds mean the car runs forwards without sliding sideways.
    EXPECT_NEAR(car->forwardSpeed(), car->speed(), 1);
}

TEST_F(DrivingTest, BrakesStopsAndThenReverses) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(30);
    Launch(car, 60);
    // The same pedal stays down for the whole test. It slows the car first and, once the car has
    // all but stopped, drives it backwards.
    car->input.brake = 1;
    EXPECT_TRUE(FramesUntil([&] { return car->speed() < 1; }, 4 * 60));
    Frames(4 * 60);
    EXPECT_LT(car->forwardSpeed(), -10);
    EXPECT_GE(car->forwardSpeed(), -car->maximumReverseSpeed - 0.5f);
}

TEST_F(DrivingTest, WithoutEngineOrControlItOnlyCoasts) {
    VehicleController* off = MakeCar("off", {0, 1, 0});
    off->KillEngine();
    VehicleController* idle = MakeCar("idle", {10, 1, 0});
    idle->canControl = false;
    for (VehicleController* c : {off, idle}) c->input.throttle = 1;
    Frames(120);
    EXPECT_LT(off->speed(), 0.5f);
    EXPECT_LT(idle->speed(), 0.5f);
    // The throttle is still down and the engine has run since MakeCar, so handing back control
    // must be enough to set the car moving.
    idle->canControl = true;
    Frames(60);
    EXPECT_GT(idle->speed(), 10);
}

TEST_F(DrivingTest, SteersWhereItIsTold) {
    VehicleController* right = MakeCar("right", {0, 1, 0});
    VehicleController* left = MakeCar("left", {30, 1, 0});
    Frames(30);
    for (VehicleController* c : {right, left}) {
        Launch(c, 50);
        c->input.throttle = 0.5f;
    }
    right->input.steer = 1;
    left->input.steer = -1;
    Frames(90);
    // Yaw is positive towards +x and wraps at 180 degrees, so these bounds work only while a car
    // turns less than half a circle in the 90 frames.
    EXPECT_GT(Yaw(right), 45);  // quick: more than an eighth of a turn in 1.5 s
    EXPECT_LT(Yaw(left), -45);
    EXPECT_GT(right->transform().up().y, 0.95f);  // and it stays on its wheels
}

TEST_F(DrivingTest, SteerAngleNarrowsWithSpeed) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    car->steerAngle = 30;
    car->highSpeedSteerAngle = 10;
    car->highSpeedSteerAngleAtSpeed = 100;
    car->input.steer = 1;
    // The car stands still here, so the full 30 degrees apply.
    Frames(60);
    EXPECT_NEAR(car->currentSteerAngle(), 30, 0.5f);
    // Centres the wheels before the run-up, so that the car gathers speed in a straight line.
    car->input.steer = 0;
    Frames(30);
    car->input.throttle = 1;
    car->maximumSpeed = 250;
    // Past 100 km/h the limit has finished narrowing, so 110 must give the full high-speed angle
    // of 10. The higher maximum speed keeps the engine pulling well at that point.
    ASSERT_TRUE(FramesUntil([&] { return car->speed() > 110; }, 60 * 20));
    car->input.steer = 1;
    Frames(30);
    EXPECT_NEAR(car->currentSteerAngle(), 10, 1);
}

TEST_F(DrivingTest, HandbrakeTurnDriftsAndAStraightDoesNot) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(30);
    Launch(car, 80);
    car->input.throttle = 1;
    bool driftedOnStraight = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // Gathers over three seconds, so a drift in even one frame fails the straight.
        driftedOnStraight |= car->isDrifting();
    }
    EXPECT_FALSE(driftedOnStraight);
    car->input.handbrake = true;
    car->input.steer = 1;
    EXPECT_TRUE(FramesUntil([&] { return car->isDrifting(); }, 120));
    car->input.handbrake = false;
    car->input.steer = 0;
    car->input.throttle = 0;
    // With the controls let go, the drift has to end within five seconds: the state must follow
    // the car and not stay set.
    EXPECT_TRUE(FramesUntil([&] { return !car->isDrifting(); }, 5 * 60));
    EXPECT_GT(car->transform().up().y, 0.9f);
}

TEST_F(DrivingTest, AirborneOffARampAndBackOnLanding) {
    GameObject* ramp = GameObject::Create("ramp");
    ramp->transform().localPosition = {0, 0.6f, 30};
    // The negative pitch raises the far end, so a car coming along +z climbs the ramp and leaves
    // it at the top.
    ramp->transform().localRotation = Quaternion::Euler(-15, 0, 0);
    ramp->AddComponent<BoxCollider>()->size = {8, 0.5f, 10};
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(30);
    EXPECT_FALSE(car->isAirborne());
    Launch(car, 100);
    car->input.throttle = 1;
    ASSERT_TRUE(FramesUntil([&] { return car->isAirborne(); }, 3 * 60));
    EXPECT_GT(car->transform().position().z, 30);  // it left from the ramp
    car->input.throttle = 0;
    int airFrames = 0;
    // While the car is in the air, the comma expression counts a frame and yields false, so the
    // wait goes on. More than 20 counted frames, a third of a second, make it a real jump and not
    // a bounce.
    ASSERT_TRUE(FramesUntil([&] { return !car->isAirborne() || (++airFrames, false); }, 5 * 60));
    EXPECT_GT(airFrames, 20);
    Frames(120);
    EXPECT_FALSE(car->isAirborne());
    EXPECT_GT(car->transform().up().y, 0.9f);  // it landed on its wheels
}

// The suspension, not the body, takes a landing: a car falling at 9 m/s (a drop of about 4 m)
// closes its whole travel within a step or two and must stop on its bump stops.
TEST_F(DrivingTest, AHardLandingEndsOnTheBumpStopsNotOnTheBody) {
    // Counts collisions that begin on the car's object. The counter belongs to the test, so it
    // must outlive this component.
    struct BodyTouches : Component {
        int* count;
        explicit BodyTouches(int* c) : count(c) {}
        void OnCollisionEnter(const Collision&) override { ++*count; }
    };
    for (float drop : {5.0f, 9.0f, 12.0f}) {
        SCOPED_TRACE(drop);
        VehicleController* car = MakeCar("car", {0, 1, 0});
        // The car settles before the counter is attached, so touches from its first drop are not
        // counted. It is then thrown down at the given speed from its resting height.
        Frames(60);
        int touches = 0;
        car->gameObject().AddComponent<BodyTouches>(&touches);
        car->rigidbody()->setVelocity({0, -drop, 0});
        Frames(120);
        EXPECT_EQ(touches, 0);
        EXPECT_FALSE(car->isAirborne());
        // Removes the car and steps a frame, so that the next one does not start inside it and no
        // component is left pointing at this round's `touches`.
        Destroy(&car->gameObject());
        Frames(1);
    }
}

TEST_F(DrivingTest, NitroIsUsedWhileHeldAndRefillsAfter) {
    VehicleController* boosted = MakeCar("boosted", {0, 1, 0});
    VehicleController* plain = MakeCar("plain", {20, 1, 0});
    for (VehicleController* c : {boosted, plain}) {
        // The second car has the same full tank but never asks for nitro, so the difference in
        // speed comes from the boost alone.
        c->nitroCapacity = c->nitroAmount = 100;
        c->input.throttle = 1;
    }
    boosted->input.nitro = true;
    Frames(30);
    Frames(60);
    EXPECT_TRUE(boosted->nitroActive());
    // 90 frames are 1.5 s; at 25 a second that leaves 62.5. The remainder lasts another 2.5 s, so
    // it is used up well within the next four seconds.
    EXPECT_NEAR(boosted->nitroAmount, 100 - 25 * 1.5f, 1);
    EXPECT_GT(boosted->speed(), plain->speed() + 5);
    Frames(4 * 60);
    EXPECT_FLOAT_EQ(boosted->nitroAmount, 0);
    EXPECT_FALSE(boosted->nitroActive());
    boosted->input.nitro = false;
    Frames(60);
    // One second of refilling at 5 a second, starting from empty.
    EXPECT_NEAR(boosted->nitroAmount, 5, 0.2f);
    EXPECT_FLOAT_EQ(plain->nitroAmount, 100);  // never more than the capacity
}

TEST_F(DrivingTest, SuspensionDistanceRaisesTheCarAndCamberLeansTheWheels) {
    VehicleController* low = MakeCar("low", {0, 1, 0});
    VehicleController* high = MakeCar("high", {10, 1, 0});
    for (Axle a : {Axle::Front, Axle::Rear}) {
        low->SetSuspensionDistance(a, 0.1f);
        high->SetSuspensionDistance(a, 0.4f);
        high->SetCamber(a, -5);
    }
    GameObject* model = GameObject::Create("rim");
    // MakeCar goes through x first and z second, so index 0 is the rear left wheel. The wheel
    // moves and tilts whatever object is set as its model.
    high->wheels()[0]->model = model;
    Frames(120);
    // Both cars have the same weight and springs and so sag alike, which leaves the difference in
    // distance, 0.4 - 0.1 = 0.3 m.
    EXPECT_NEAR(high->transform().position().y - low->transform().position().y, 0.3f, 0.03f);
    EXPECT_FLOAT_EQ(high->SuspensionDistance(Axle::Rear), 0.4f);
    EXPECT_FLOAT_EQ(high->Camber(Axle::Front), -5);
    // The left front wheel's top leans in (towards +x).
    Vector3 wheelUp = model->transform().up();
    // The x part of a unit up vector is the sine of its lean: about 0.087 for 5 degrees. Camber
    // must tilt the wheel without shifting it sideways, which the next check covers.
    EXPECT_NEAR(std::asin(wheelUp.x) * kRad2Deg, 5, 0.5f);
    EXPECT_NEAR(model->transform().position().x, high->wheels()[0]->transform().position().x, 0.01f);
}

TEST_F(DrivingTest, StifferSpringsSagLess) {
    VehicleController* soft = MakeCar("soft", {0, 1, 0});
    VehicleController* stiff = MakeCar("stiff", {10, 1, 0});
    for (Axle a : {Axle::Front, Axle::Rear}) stiff->SetSuspensionSpringForce(a, 100000);
    Frames(120);
    EXPECT_GT(stiff->transform().position().y, soft->transform().position().y + 0.03f);
    EXPECT_FLOAT_EQ(stiff->SuspensionSpringForce(Axle::Front), 100000);
}

TEST_F(DrivingTest, AHiddenWheelNoLongerHoldsTheCar) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(60);
    // Wheels come in the order MakeCar creates them: rear left, front left, rear right, front
    // right.
    VehicleWheel* frontLeft = car->wheels()[1];
    ASSERT_EQ(frontLeft->axle, Axle::Front);
    frontLeft->gameObject().SetActive(false);
    Frames(60);
    EXPECT_FALSE(frontLeft->isGrounded());
    // Adds up the slopes of the car's length and width, both zero on a level car. Without one
    // corner's support it tips, and 0.05 is about three degrees in total.
    EXPECT_GT(std::fabs(car->transform().forward().y) + std::fabs(car->transform().right().y), 0.05f);
}

TEST_F(DrivingTest, ItsWheelsFollowPartsTornOffPutBackDestroyedAndAdded) {
    VehicleController* car = MakeCar("car", {0, 1, 0});
    Frames(30);
    ASSERT_EQ(car->wheels().size(), 4u);
    GameObject* torn = &car->wheels()[0]->gameObject();
    torn->transform().SetParent(nullptr, true);
    // The wheel list is brought up to date as frames run, so each change below is followed by two
    // frames before it is checked.
    Frames(2);
    EXPECT_EQ(car->wheels().size(), 3u) << "torn off";
    torn->transform().SetParent(&car->transform(), true);
    Frames(2);
    ASSERT_EQ(car->wheels().size(), 4u) << "put back";
    // The list follows the order of the children, so a wheel that is put back moves from first
    // place to last. Code must not hold on to indices across such changes.
    EXPECT_EQ(&car->wheels().back()->gameObject(), torn) << "as the last child";
    Destroy(car->wheels()[1]);
    Frames(2);
    EXPECT_EQ(car->wheels().size(), 3u) << "destroyed";
    GameObject* spare = GameObject::Create("spare", &car->transform());
    VehicleWheel* added = spare->AddComponent<VehicleWheel>();
    Frames(2);
    ASSERT_EQ(car->wheels().size(), 4u) << "added";
    EXPECT_EQ(car->wheels().back(), added);
}

TEST_F(DrivingTest, ManualResetStandsItUprightHigherWithACooldown) {
    // A heading other than zero shows that the reset keeps the car's direction and does not merely
    // clear its rotation.
    VehicleController* car = MakeCar("car", {0, 1, 0}, 40);
    Frames(30);
    car->transform().SetPositionAndRotation({5, 1, 5}, Quaternion::Euler(0, 40, 170));  // on its roof
    Frames(120);
    Vector3 before = car->transform().position();
    float heading = Yaw(car);  // about 40: a car landing on its roof may turn a little
    ASSERT_TRUE(car->ResetVehicle());
    EXPECT_TRUE(car->resetOnCooldown());
    EXPECT_NEAR(car->transform().position().y, before.y + 3, 1e-3f);
    EXPECT_NEAR(car->transform().up().y, 1, 1e-4f);
    EXPECT_NEAR(Yaw(car), heading, 0.01f);
    EXPECT_EQ(car->rigidbody()->velocity(), Vector3{});
    EXPECT_FALSE(car->ResetVehicle());
    // 2.5 s lets the car fall the three metres and settle. The cooldown is checked a second later,
    // when it must have ended and a new reset must work.
    Frames(150);
    EXPECT_GT(car->transform().up().y, 0.99f);
    EXPECT_FALSE(car->isAirborne());
    Frames(60);
    EXPECT_FALSE(car->resetOnCooldown());
    EXPECT_TRUE(car->ResetVehicle());
}

TEST_F(DrivingTest, LevelsItselfInTheAir) {
    // Free fall covers about 14 m in 100 frames, so from 30 m the car is still in the air when
    // checked. It starts with up().y near 0.85 and must reach 0.97, about 14 degrees from upright,
    // against the given spin.
    VehicleController* car = MakeCar("car", {0, 30, 0});
    car->transform().localRotation = Quaternion::Euler(25, 0, 20);
    car->rigidbody()->setAngularVelocity({1, 0, 1});
    Frames(100);
    EXPECT_TRUE(car->isAirborne());
    EXPECT_GT(car->transform().up().y, 0.97f);
}

}  // namespace
}  // namespace crumple::test
