// What counts as airtime on a real car: a jump does, a car lying on its roof and the drop
// after a reset do not.
#include <gtest/gtest.h>

#include "game/modes/score_type.h"
#include "game/modes/score_counter.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

class AirtimeTest : public DamageTest {
protected:
    ScoreCounter* CarAt(Vector3 at, Quaternion rotation = {}) {
        Arena();
        GameObject* car = Car("L04", at);
        car->transform().localRotation = rotation;
        counter = car->AddComponent<ScoreCounter>();
        vehicle = car->GetComponent<VehicleController>();
        return counter;
    }
    bool ScoredAirtime() const { return counter->lastScoretype == scoretype::airtime && counter->score > 0; }

    ScoreCounter* counter = nullptr;
    VehicleController* vehicle = nullptr;
};

TEST_F(AirtimeTest, AJumpScoresAirtime) {
    CarAt({0, 0.6f, 0});
    Frames(60);
    ASSERT_FALSE(vehicle->isAirborne());
    vehicle->GetComponent<Rigidbody>()->setVelocity({0, 9, 0});
    Frames(40);
    EXPECT_TRUE(ScoredAirtime());
}

TEST_F(AirtimeTest, ACarLyingOnItsRoofEarnsNothing) {
    CarAt({0, 0.6f, 0});
    Frames(60);  // stood on its wheels once: later flights would count
    vehicle->GetComponent<Rigidbody>()->setPosition({0, 2.5f, 0});
    vehicle->GetComponent<Rigidbody>()->setRotation(Quaternion::Euler(0, 0, 180));
    Frames(60);  // the fall onto the roof may count; lying there must not
    float afterLanding = counter->score;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        ASSERT_LE(counter->score, afterLanding) << "resting on its roof is no flight (frame " << i << ")";
    }
    EXPECT_TRUE(vehicle->isAirborne()) << "no wheel down";
}

TEST_F(AirtimeTest, TheDropAfterAResetIsNoAirtime) {
    CarAt({0, 0.6f, 0});
    Frames(60);
    ASSERT_TRUE(vehicle->ResetVehicle());
    Frames(90);
    EXPECT_FALSE(ScoredAirtime());
    EXPECT_EQ(counter->score, 0);
}

}  // namespace
}  // namespace crumple::test
