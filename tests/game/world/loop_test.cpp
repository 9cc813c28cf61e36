// The loop: the way in and the way out pass beside each other, and a car driven straight into
// it at a speed it reaches on a short run-up goes round, unsteered, and comes out upright on
// the way out.
#include <algorithm>
#include <cmath>

#include "game/vehicle/car_health.h"
#include "game/world/loop.h"
#include "platform/vehicle.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

class LoopTest : public CarsTest {
protected:
    Loop* Scene(const std::string& name) {
        Loop* loop = nullptr;
        LoadSceneNow(name, [&] {
            GameObject* ground = GameObject::Create("Ground");
            ground->transform().localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
            GameObject* go = GameObject::Create("Loop");
            go->transform().localPosition = {0, 0, 0};
            loop = go->AddComponent<Loop>();
        });
        return loop;
    }
};

TEST_F(LoopTest, TheWayOutPassesBesideTheWayIn) {
    Loop* loop = Scene("Shape");
    Frames(1);
    auto surfaceAt = [](float x, float z) {
        RaycastHit hit;
        return Physics::Raycast({x, 50, z}, {0, -1, 0}, hit, 100) ? hit.point.y : -1.0f;
    };
    float shift = loop->separation();
    // In and out straight along +z.
    for (float t : {0.0f, 0.995f}) {
        Vector3 heading = (loop->CentreAt(t + 0.005f) - loop->CentreAt(t)).normalized();
        EXPECT_NEAR(heading.x, 0, 0.01f) << t;
        EXPECT_NEAR(heading.z, 1, 0.01f) << t;
    }
    EXPECT_NEAR(surfaceAt(0, -5), 0, 0.01f) << "the way in is open ground";
    Vector3 top = loop->CentreAt(0.5f), out = loop->CentreAt(1);
    EXPECT_GT(surfaceAt(top.x, top.z), top.y) << "the top, seen from above";
    EXPECT_GT(top.y, 2 * loop->radius);
    // Where the way up and the way down are both low enough to meet a car, they are side by side.
    for (float up = 0; up <= 0.5f; up += 0.01f) {
        for (float down = 0.5f; down <= 1; down += 0.01f) {
            Vector3 a = loop->CentreAt(up), b = loop->CentreAt(down);
            if (a.y > 2.5f || b.y > 2.5f || std::fabs(a.z - b.z) > 2) continue;
            EXPECT_GE(std::fabs(a.x - b.x), loop->width + 0.5f) << up << " and " << down;
        }
    }
    EXPECT_NEAR(out.y, 0, 0.05f) << "back on the ground";
    EXPECT_GT(out.z, 5) << "ahead of the way in";
    for (float turn : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        Vector3 c = loop->CentreAt(turn), up = loop->UpAt(turn);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c + up * 2, -up, hit, 4)) << turn;
        EXPECT_NEAR(Vector3::Distance(hit.point, c), 0, 0.05f) << "the surface is where its middle line says";
    }
    EXPECT_NEAR(loop->CentreAt(1).x, shift, 0.01f);
    EXPECT_GE(shift, loop->width + 0.5f);
    // The sizes the map's authors are told.
    EXPECT_NEAR(top.y, 25, 1.5f);
    EXPECT_NEAR(out.z, 38, 1.5f);
}

// The ride only: what scraping the underbody under the loop's load costs is the damage
// model's, so the cars run without their health here.
TEST_F(LoopTest, ACarDrivenStraightInGoesRoundAndComesOutUprightOnTheWayOut) {
    struct Case {
        const char* car;
        float kmh;  // at the foot, throttle held
    };
    for (Case c : {Case{"GT", 85}, Case{"Camaro", 95}, Case{"GT", 110}}) {
        SCOPED_TRACE(testing::Message() << c.car << " at " << c.kmh << " km/h");
        Loop* loop = Scene(std::string("Round") + c.car + std::to_string(static_cast<int>(c.kmh)));
        GameObject* car = Car(c.car, {0, 0.6f, -8});
        car->tag = "Player";
        Destroy(car->GetComponent<CarHealth>());
        Frames(30);
        auto* controller = car->GetComponent<VehicleController>();
        controller->StartEngine();
        controller->input.throttle = 1;
        car->GetComponent<Rigidbody>()->setVelocity(car->transform().forward() * (c.kmh / 3.6f));
        float highest = 0, turned = 0;
        bool upsideDown = false;
        Vector3 lastForward = car->transform().forward();
        const float beyond = loop->CentreAt(1).z + 10;
        for (int i = 0; i < 8 * 60 && !(car->transform().position().z > beyond && turned > 5); ++i) {
            highest = std::max(highest, car->transform().position().y);
            upsideDown = upsideDown || car->transform().up().y < -0.8f;
            turned += std::acos(std::clamp(Vector3::Dot(lastForward, car->transform().forward()), -1.0f, 1.0f));
            lastForward = car->transform().forward();
            Frames(1);
        }
        Vector3 end = car->transform().position();
        EXPECT_GT(highest, loop->CentreAt(0.5f).y - 2) << "it went over the top";
        EXPECT_TRUE(upsideDown);
        EXPECT_GT(turned, 5.5f) << "a full turn";
        EXPECT_GT(end.z, beyond - 1) << "out the other side";
        EXPECT_NEAR(end.x, loop->separation(), loop->width / 2) << "on the way out, unsteered";
        EXPECT_GT(car->transform().up().y, 0.95f) << "upright";
        EXPECT_GT(controller->speed(), 40);
    }
}

}  // namespace
}  // namespace crumple::test
