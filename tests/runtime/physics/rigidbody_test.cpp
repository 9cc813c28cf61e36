/*
 * Checks how a Rigidbody moves: gravity and rest, forces and explosions, centre of mass, and
 * changes made between steps, such as moved transforms, edited settings or disabled objects. Tests
 * build bodies with the fixture, step the world at 1/60 s a frame and compare positions and speeds
 * with values worked out by hand. Plain fields such as useGravity, isKinematic and mass are just
 * written, and a frame must run before their effect is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.h"
#include "tests/runtime/physics/physics_fixture.h"

namespace crumple::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndMovesItsTransform) {
    GameObject* ball = Ball("ball", {0, 100, 0}, 0.5f, 1);
    Frames(60);
    // 60 steps of semi-implicit Euler: v = g t, y drops a little more than g t^2 / 2.
    EXPECT_NEAR(Body(ball)->velocity().y, -9.81f, 0.01f);
    // Step n moves the ball by 9.81 * n / 3600, and n from 1 to 60 sums to 1830, which gives
    // 4.987, against 4.905 from g t^2 / 2.
    EXPECT_NEAR(ball->transform().position().y, 100 - 0.5f * 9.81f * (61.0f / 60.0f), 0.05f);
}

TEST_F(RigidbodyTest, RestsOnAStaticFloor) {
    Floor();
    GameObject* box = Box("box", {0, 3, 0}, {1, 1, 1}, 10);
    Frames(180);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(Body(box)->velocity().magnitude(), 0, 0.05f);
}

TEST_F(RigidbodyTest, SettingsReadAtTheNextStep) {
    GameObject* floating = Ball("floating", {0, 10, 0}, 0.5f, 1);
    Body(floating)->useGravity = false;
    GameObject* kinematic = Ball("kinematic", {5, 10, 0}, 0.5f, 1);
    Body(kinematic)->isKinematic = true;
    Frames(30);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 10);
    EXPECT_FLOAT_EQ(kinematic->transform().position().y, 10);
    Body(floating)->useGravity = true;
    Body(kinematic)->isKinematic = false;
    // Thirty steps of falling from rest cover 9.81 * 465 / 3600 = 1.27, so both should end near
    // 8.73.
    Frames(30);
    EXPECT_LT(floating->transform().position().y, 9);
    EXPECT_LT(kinematic->transform().position().y, 9);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    GameObject* box = Box("box", {0, 10, 0}, {1, 1, 1}, 1);
    Frames(10);
    box->transform().setPosition({20, 50, 0});
    Frames(1);
    EXPECT_NEAR(box->transform().position().x, 20, 1e-4f);
    // The tolerance leaves room for the fall during that one frame, about 0.03 if the body keeps
    // its speed from the first ten steps.
    EXPECT_NEAR(Body(box)->position().y, 50, 0.1f);
}

TEST_F(RigidbodyTest, ABodyHeldStillMovedAndLetGoInOneGoStaysWhereItWasPut) {
    // As a respawn volume hands a car back: kinematic, moved, dynamic again, all between steps.
    GameObject* box = Box("box", {0, 10, 0}, {1, 1, 1}, 1);
    Body(box)->setVelocity({5, 0, 0});
    Frames(10);
    Body(box)->isKinematic = true;
    Body(box)->setPosition({20, 50, 0});
    // Without this the old 5 m/s would carry the box 0.083 along x in the next step, beyond the
    // 0.01 allowed below.
    Body(box)->setVelocity({});
    Body(box)->isKinematic = false;
    Frames(1);
    EXPECT_NEAR(Body(box)->position().x, 20, 0.01f);
    EXPECT_NEAR(Body(box)->position().y, 50, 0.1f);
    EXPECT_NEAR(box->transform().position().x, 20, 0.01f);
    Frames(30);
    EXPECT_LT(Body(box)->position().y, 49) << "and falls from there";
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    Floor();
    GameObject* pusher = Box("pusher", {-3, 1, 0}, {1, 2, 4}, 100);
    Body(pusher)->isKinematic = true;
    GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Frames(30);
    for (int i = 0; i < 120; ++i) {
        // 120 moves of 0.05 take the pusher from -3 to 3 and its front face to 3.5, so a crate
        // that was pushed and not passed through lies beyond 3.4.
        pusher->transform().Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 3, 1e-3f);
    EXPECT_GT(crate->transform().position().x, 3.4f);
}

// One row of the mode table: amount is the x component given to AddForce, and expectedSpeed the x
// speed one step later, starting from rest.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float amount;
    float mass;
    float expectedSpeed;
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    const ForceCase& c = GetParam();
    GameObject* ball = Ball("ball", {0, 10, 0}, 0.5f, c.mass);
    Body(ball)->useGravity = false;
    Frames(1);
    Body(ball)->AddForce({c.amount, 0, 0}, c.mode);
    Frames(1);
    EXPECT_NEAR(Body(ball)->velocity().x, c.expectedSpeed, 1e-3f);
}

// One step is 1/60 s: 120 N on 2 kg for one step gives 1 m/s.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 120, 2, 1},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 60, 2, 1},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10, 2, 5},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 5, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForceAtAnOffsetPointAlsoSpins) {
    GameObject* box = Box("box", {0, 10, 0}, {2, 2, 2}, 1);
    Body(box)->useGravity = false;
    Frames(1);
    // The point is the middle of the +x face, 1 out from the centre. The arm (1, 0, 0) crossed
    // with (0, 0, 10) gives (0, -10, 0), a turn about -y, and that turn moves the pushed side
    // faster along +z than the centre.
    Body(box)->AddForceAtPosition({0, 0, 10}, {1, 10, 0}, ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(Body(box)->velocity().z, 10, 1e-3f);
    EXPECT_LT(Body(box)->angularVelocity().y, -0.1f);  // pushing +z at +x turns about -y
    Vector3 edge = Body(box)->GetPointVelocity({1, 10, 0});
    EXPECT_GT(edge.z, Body(box)->velocity().z);
}

TEST_F(RigidbodyTest, ExplosionPushesBodiesByTheirMass) {
    GameObject* light = Ball("light", {3, 0, 0}, 0.5f, 1);
    GameObject* heavy = Ball("heavy", {-3, 0, 0}, 0.5f, 4);
    GameObject* far = Ball("far", {0, 0, 30}, 0.5f, 1);
    for (GameObject* go : {light, heavy, far}) Body(go)->useGravity = false;
    Frames(1);
    // Distances are taken to the ball's surface: light and heavy are 2.5 away, while far is 29.5
    // away and outside the radius of 10. An impulse of 450 gives 450 m/s at 1 kg and 112.5 at 4
    // kg.
    for (GameObject* go : {light, heavy, far}) Body(go)->AddExplosionForce(600, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    Frames(1);
    float vLight = Body(light)->velocity().x, vHeavy = Body(heavy)->velocity().x;
    EXPECT_GT(vLight, 0);
    EXPECT_LT(vHeavy, 0);
    EXPECT_NEAR(vLight, -vHeavy * 4, 1e-3f);
    // The push fades with the distance of the nearest point (2.5 of 10 units).
    EXPECT_NEAR(vLight, 600 * 0.75f, 0.5f);
    EXPECT_EQ(Body(far)->velocity(), Vector3{});
}

TEST_F(RigidbodyTest, ExplosionForceScaledByMassGivesEveryBodyTheSameSpeed) {
    std::vector<GameObject*> balls;
    for (float mass : {1.0f, 50.0f, 1500.0f}) {
        balls.push_back(Ball("m" + std::to_string(mass), {static_cast<float>(balls.size()) * 0.1f, 0, 5}, 0.5f, mass));
        Body(balls.back())->useGravity = false;
    }
    Frames(1);
    // The force grows with the mass, so mass cancels out of the speed. The balls stand at x 0, 0.1
    // and 0.2, almost equally far from the explosion, so the fading differs very little between
    // them.
    for (GameObject* b : balls) Body(b)->AddExplosionForce(Body(b)->mass * 200, {0, 0, 0}, 15, 3);
    Frames(1);
    float first = Body(balls.front())->velocity().magnitude();
    EXPECT_GT(first, 0);
    for (GameObject* b : balls) EXPECT_NEAR(Body(b)->velocity().magnitude(), first, first * 0.05f);
    // The upward modifier takes the direction from below the explosion: the push lifts.
    EXPECT_GT(Body(balls.front())->velocity().y, 0);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsCollidersUntilSet) {
    GameObject* car = GameObject::Create("car");
    auto* rb = car->AddComponent<Rigidbody>();
    rb->useGravity = false;
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
    GameObject* roof = GameObject::Create("roof", &car->transform());
    roof->transform().localPosition = {0, 2, 0};
    roof->AddComponent<BoxCollider>()->size = {2, 1, 4};
    Frames(1);
    EXPECT_NEAR(rb->centerOfMass().y, 1, 1e-4f);  // two equal boxes at heights 0 and 2

    rb->setCenterOfMass({0, -0.5f, 0});
    Frames(1);
    // A longer roof would move a centre computed from the colliders, so an unchanged -0.5 shows
    // that the set value wins.
    roof->GetComponent<BoxCollider>()->size = {2, 1, 8};
    Frames(1);
    EXPECT_NEAR(rb->centerOfMass().y, -0.5f, 1e-4f);
    EXPECT_NEAR(car->transform().position().y, 0, 1e-4f);  // the object did not jump

    rb->ResetCenterOfMass();
    Frames(1);
    // The centre is weighted by volume: 8 at height 0 and 16 at height 2 give 32 / 24 = 1.333.
    EXPECT_NEAR(rb->centerOfMass().y, 2.0f * 2 / 3, 1e-3f);  // the bigger roof weighs twice
}

TEST_F(RigidbodyTest, BadMassIsRefusedWithTheObjectNamed) {
    Log::SetCapture(true);
    Log::ClearCapture();
    GameObject* box = Box("crate", {0, 10, 0}, {1, 1, 1}, 2);
    Frames(1);
    Body(box)->mass = -3;
    Frames(2);
    EXPECT_NE(Log::Captured().find("Rigidbody on \"crate\": mass -3"), std::string::npos);
    Body(box)->useGravity = false;
    Body(box)->setVelocity({});
    Frames(1);
    Body(box)->AddForce({10, 0, 0}, ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(Body(box)->velocity().x, 5, 1e-3f);  // still 2 kg
    Log::SetCapture(false);
}

TEST_F(RigidbodyTest, SmallFastBodyDoesNotTunnelThroughAThinWall) {
    // The wall is 0.1 thick and one step covers 10, so looking only at where the ball stands after
    // each step could miss the wall altogether.
    Box("wall", {0, 0, 10}, {10, 10, 0.1f});
    GameObject* bullet = Ball("bullet", {0, 0, 0}, 0.05f, 0.01f);
    Body(bullet)->useGravity = false;
    Body(bullet)->setVelocity({0, 0, 600});  // 10 m a step
    Frames(10);
    EXPECT_LT(bullet->transform().position().z, 10);
}

TEST_F(RigidbodyTest, DisabledBodyLeavesTheSimulationAndComesBack) {
    GameObject* ball = Ball("ball", {0, 10, 0}, 0.5f, 1);
    Frames(10);
    ball->SetActive(false);
    // Read while the ball is inactive. The comparison after the 20 frames is exact, since nothing
    // may move it in between.
    float y = ball->transform().position().y;
    Frames(20);
    EXPECT_EQ(ball->transform().position().y, y);
    ball->SetActive(true);
    Frames(5);
    EXPECT_LT(ball->transform().position().y, y);
}

// A dented car swaps its hull's shape while an ejected driver still passes through it, and a
// gate's collider may come into the world in the same frame: the new object is paired against
// the car before the car's compound is rebuilt, so the old shape must still be alive then.
TEST_F(RigidbodyTest, ReshapedChildAndANewColliderInOneFrame) {
    Floor();
    // The roof is the compound's first child, the one a new object is first tested against.
    GameObject* car = GameObject::Create("car");
    car->transform().localPosition = {0, 1, 0};
    GameObject* roof = GameObject::Create("roof");
    roof->transform().SetParent(&car->transform(), false);
    roof->transform().localPosition = {0, 0.8f, 0};
    auto* roofBox = roof->AddComponent<BoxCollider>();
    roofBox->size = {1.8f, 0.6f, 2};
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
    car->AddComponent<Rigidbody>()->mass = 100;
    GameObject* driver = Ball("driver", {0, 3, 0}, 0.4f, 1);
    Physics::IgnoreCollision(*roofBox, *driver->GetComponent<Collider>());
    Frames(5);
    // The new size and the gate must come in with no frame between them, or the compound would be
    // rebuilt before the gate is paired against it.
    roofBox->size = {1.8f, 0.5f, 2};
    Box("gate", {0, 1, 0}, {6, 3, 0.2f});
    Frames(2);
    EXPECT_NEAR(car->transform().position().y, 0.5f, 0.3f);
}

TEST_F(RigidbodyTest, EngineResetStartsAFreshWorld) {
    Physics::setGravity({0, -1, 0});
    Physics::IgnoreLayerCollision(3, 4);
    // Gravity and the ignored layers are set through static calls and belong to no object made
    // here, so the reset itself must put them back.
    Engine::Reset();
    EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

}  // namespace
}  // namespace crumple::test
