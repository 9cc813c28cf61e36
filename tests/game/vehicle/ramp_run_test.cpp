// Cars taking the free ride's ramp fast: the ramp's foot is met by the wheels, as the road is,
// not by the body as a wall would be; the wall behind the ramp is hit at the speed of the flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

class RampRunTest : public DamageTest {
protected:
    // Flat ground and the maps' ramp, 15 degrees, its foot about 34.5 m ahead of the origin,
    // and with `wall` the wall behind it.
    void RampScene(const std::string& name, bool wall = false) {
        LoadSceneNow(name, [wall] {
            GameObject* ground = GameObject::Create("Ground");
            ground->transform().localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
            GameObject* ramp = GameObject::Create("Ramp");
            ramp->transform().localPosition = {0, 1.2f, 40};
            ramp->transform().localRotation = Quaternion::Euler(-15, 0, 0);
            ramp->AddComponent<BoxCollider>()->size = {8, 0.5f, 20};
            if (!wall) return;
            GameObject* w = GameObject::Create("Wall");
            w->transform().localPosition = {0, 6, 85};
            w->AddComponent<BoxCollider>()->size = {30, 12, 1};
        });
    }
};

TEST_F(RampRunTest, DrivingUpTheRampFastCostsNothingAndLoosensNoPart) {
    struct Case { const char* car; float kmhAtFoot; };
    for (const Case& c : {Case{"Veyron", 110}, Case{"Spider", 85}, Case{"GT", 100}}) {
        SCOPED_TRACE(testing::Message() << c.car << " at " << c.kmhAtFoot << " km/h");
        RampScene(std::string("RampFoot") + c.car);
        GameObject* car = Car(c.car, {0, 0.6f, 24});
        car->tag = "Player";
        Frames(60);  // settled on its wheels
        auto* controller = car->GetComponent<VehicleController>();
        auto* health = car->GetComponent<CarHealth>();
        int rampHits = 0;
        controller->AddImpactListener([&] {
            if (controller->lastCollision().gameObject()->name == "Ramp") ++rampHits;
        });
        controller->StartEngine();
        controller->input.throttle = 1;
        car->GetComponent<Rigidbody>()->setVelocity(car->transform().forward() * (c.kmhAtFoot / 3.6f));
        for (int i = 0; i < 240 && car->transform().position().z < 50; ++i) Frames(1);
        ASSERT_GT(car->transform().position().z, 50) << "over the top";
        EXPECT_EQ(rampHits, 0);
        EXPECT_FLOAT_EQ(health->CarHp(), health->originalCarHP);
        for (DisassemblePart* part : car->GetComponent<DisassembleManager>()->parts.BodyParts()) {
            EXPECT_EQ(part->currState, DisassemblePart::State::assembled) << part->gameObject().name;
        }
    }
}

// Flat out from the start, over the ramp and into the wall: the car stops within a step, and
// the hit is reported at the speed it flew at, not at what is left of it after the step.
TEST_F(RampRunTest, TheWallBehindTheRampIsHitAtTheSpeedOfTheFlight) {
    for (const char* name : {"Camaro", "GT"}) {
        SCOPED_TRACE(name);
        RampScene(std::string("RampWall") + name, true);
        GameObject* car = Car(name, {0, 0.6f, 0});
        car->tag = "Player";
        auto* controller = car->GetComponent<VehicleController>();
        float flight = 0;   // the most km/h in the air
        int reported = -1;  // km/h of the first report against the wall
        controller->AddImpactListener([&] {
            if (reported < 0 && controller->lastCollision().gameObject()->name == "Wall") {
                reported = controller->speedOnEnterCollision();
            }
        });
        controller->StartEngine();
        controller->input = {.throttle = 1, .nitro = true};
        for (int i = 0; i < 8 * 60 && reported < 0; ++i) {
            if (controller->isAirborne()) flight = std::max(flight, controller->speed());
            Frames(1);
        }
        ASSERT_GE(reported, 0) << "the wall was hit";
        EXPECT_GT(flight, 80);
        EXPECT_NEAR(static_cast<float>(reported), flight, flight * 0.05f);
    }
}

}  // namespace
}  // namespace crumple::test
