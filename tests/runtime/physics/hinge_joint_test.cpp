#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.h"

#include "tests/runtime/physics/physics_fixture.h"

namespace crumple::test {
namespace {

struct BreakLog : Component {
    std::vector<float> forces;
    void OnJointBreak(float force) override { forces.push_back(force); }
};

class HingeJointTest : public PhysicsTest {
protected:
    // A heavy fixed car body with a 1 kg door hanging off its side on a vertical hinge.
    void SetUp() override {
        PhysicsTest::SetUp();
        car = Box("car", {0, 5, 0}, {2, 1, 4}, 1500);
        Body(car)->isKinematic = true;
        door = Box("door", {1.1f, 5, 0.5f}, {0.1f, 1, 1}, 1);
        door->transform().SetParent(&car->transform());
        hinge = door->AddComponent<HingeJoint>();
        hinge->connectedBody = Body(car);
        hinge->anchor = {0, 0, -0.5f};
        hinge->axis = {0, 1, 0};
        breaks = door->AddComponent<BreakLog>();
    }
    Vector3 DoorInCar() const { return car->transform().InverseTransformPoint(door->transform().position()); }

    GameObject* car = nullptr;
    GameObject* door = nullptr;
    HingeJoint* hinge = nullptr;
    BreakLog* breaks = nullptr;
};

TEST_F(HingeJointTest, ZeroLimitsHoldThePartRigidly) {
    hinge->useLimits = true;
    hinge->limits = {0, 0, 0, 0};
    Vector3 start = DoorInCar();
    for (int i = 0; i < 120; ++i) {
        Body(door)->AddForce({0, 0, 20});  // pushes the door open about the hinge
        Frames(1);
    }
    EXPECT_LT(Vector3::Distance(DoorInCar(), start), 0.02f);
    EXPECT_NEAR(hinge->angle(), 0, 1);
    EXPECT_TRUE(breaks->forces.empty());
}

// A part held rigidly long enough falls asleep; widening its limits must wake it, or a loosened
// bumper would stay in place until something happened to bump it.
TEST_F(HingeJointTest, APartAsleepOnItsHingeSwingsOnceTheLimitsOpen) {
    hinge->axis = {1, 0, 0};  // the door now hangs from its back edge and would drop at the front
    hinge->useLimits = true;
    hinge->limits = {0, 0, 0, 0};
    Frames(300);
    ASSERT_TRUE(Body(door)->IsSleeping());
    // Turning about +x by a positive angle lowers the door's front: the limits' sign is the
    // right-hand rule's, as the car parts' limits assume.
    hinge->limits = {0, 60, 0, 0};
    Frames(60);
    EXPECT_GT(hinge->angle(), 30);
    EXPECT_LT(DoorInCar().y, -0.2f);
}

TEST_F(HingeJointTest, ALimitOnTheOtherSideHoldsThePartUp) {
    hinge->axis = {1, 0, 0};
    hinge->useLimits = true;
    hinge->limits = {-60, 0, 0, 0};
    Frames(120);
    EXPECT_NEAR(hinge->angle(), 0, 2);
    EXPECT_GT(DoorInCar().y, -0.05f);
}

TEST_F(HingeJointTest, LimitsBoundTheSwing) {
    hinge->useLimits = true;
    hinge->limits = {-40, 40, 0, 0};
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
        Body(door)->AddForce({20, 0, 0});
        Frames(1);
        widest = std::max(widest, std::fabs(hinge->angle()));
    }
    EXPECT_GT(widest, 30);
    EXPECT_LT(widest, 45);
    EXPECT_LT(std::fabs(DoorInCar().y), 0.02f);  // still on its hinge
}

TEST_F(HingeJointTest, BreaksUnderItsBreakForceCallsOnJointBreakAndGoes) {
    hinge->useLimits = true;
    hinge->breakForce = 300;
    Ref<HingeJoint> joint(hinge);
    Frames(30);
    EXPECT_TRUE(joint);
    for (int i = 0; i < 5; ++i) {
        Body(door)->AddForce({2000, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(breaks->forces, (std::vector<float>{300}));
    EXPECT_FALSE(joint);
    door->transform().SetParent(nullptr);
    Frames(60);
    EXPECT_LT(door->transform().position().y, 3);  // free and falling
}

TEST_F(HingeJointTest, HingeWithoutABodyOnItsObjectIsReported) {
    Log::SetCapture(true);
    Log::ClearCapture();
    GameObject* lone = GameObject::Create("lone");
    lone->AddComponent<HingeJoint>();
    Frames(3);
    std::string log = Log::Captured();
    std::string expected = "HingeJoint on \"lone\" needs a Rigidbody on the same object";
    EXPECT_NE(log.find(expected), std::string::npos);
    EXPECT_EQ(log.find(expected), log.rfind(expected));  // once
    Log::SetCapture(false);
}

}  // namespace
}  // namespace crumple::test
