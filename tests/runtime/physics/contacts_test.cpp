/*
 * Checks which collision and trigger callbacks reach an object, in what order and with what data,
 * and how layers and ignored pairs filter them. Typically a test places objects with the fixture's
 * builders, hangs a ContactLog on those it watches, steps the world with Frames and reads the log.
 * A change made between frames needs more frames before its effect is read. The expected numbers
 * rest on the geometry: the floor's top is at y = 0, so a unit box rests at 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render.h"
#include "tests/runtime/physics/physics_fixture.h"

namespace crumple::test {
namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, LandingReportsEnterThenStayWithNormalsVelocityAndImpulse) {
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    // The box's underside starts 0.1 above the floor, and at 5 m/s a step of 1/60 s covers about
    // 0.083, so it lands early in the ten steps and leaves room for a Stay.
    GameObject* box = Box("box", {0, 0.6f, 0}, {1, 1, 1}, 2);
    auto* log = box->AddComponent<ContactLog>();
    Body(box)->setVelocity({0, -5, 0});
    Frames(10);
    ASSERT_GE(log->events.size(), 2u);
    EXPECT_EQ(log->events[0], "Enter:Floor");
    EXPECT_EQ(log->events[1], "Stay:Floor");
    EXPECT_EQ(log->Count("Enter:Floor"), 1);
    EXPECT_EQ(floorLog->events[0], "Enter:box");

    const Collision& hit = log->collisions[0];
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // out of the floor, towards the box
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        EXPECT_GT(p.relativeVelocity.y, 4);  // the floor comes up at the box
    }
    EXPECT_GT(hit.relativeVelocity.y, 4);  // speed before the step, not after the bounce
    EXPECT_GT(hit.impulse.y, 0);
    EXPECT_EQ(hit.gameObject(), floor);
    EXPECT_EQ(hit.thisCollider.get(), box->GetComponent<BoxCollider>());
    EXPECT_FALSE(hit.rigidbody);

    // The same hit seen from the other side has its signs turned. Relative velocity is the other
    // object's minus one's own, 0 - (-5) = 5 for the box and -5 for the floor, and the normal
    // points towards the object that receives the callback.
    const Collision& seenByFloor = floorLog->collisions[0];
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-3f);
    EXPECT_LT(seenByFloor.relativeVelocity.y, -4);
    EXPECT_EQ(seenByFloor.rigidbody.get(), Body(box));
}

// A fast body is stopped by the solver on the step before it reaches the other, while the two
// are still apart; the collision begins on that step, at the speed from before it, wherever
// the body starts within a step's travel.
TEST_F(ContactsTest, AFastHitBeginsOnTheStepThatStopsItAtTheSpeedFromBeforeIt) {
    constexpr float kSpeed = 25;  // m/s: 0.42 m a step
    for (int i = 0; i < 16; ++i) {
        // Sixteen starts spread evenly over one step's travel: i = 8 gives 25 / 60 * 8 / 16 =
        // 0.208 m, and i = 15 stays just short of the full 0.417.
        float offset = kSpeed / 60 * static_cast<float>(i) / 16;
        SCOPED_TRACE(testing::Message() << "start offset " << offset);
        LoadSceneNow("FastHit" + std::to_string(i), [] {});
        Box("Wall", {0, 0, 10}, {10, 10, 1});
        // A convex hull the size of a car's body.
        GameObject* box = GameObject::Create("box");
        box->transform().localPosition = {0, 0, offset};
        auto* hull = box->AddComponent<MeshCollider>();
        hull->convex = true;
        hull->setSharedMesh(PrimitiveMeshes::Box({2, 1.4f, 5}));
        box->AddComponent<Rigidbody>()->useGravity = false;
        auto* log = box->AddComponent<ContactLog>();
        Body(box)->setVelocity({0, 0, kSpeed});
        int steps = 0;
        // Stepping one frame at a time stops at the first event. The limit of 60 keeps a missed
        // hit from looping forever, and the assertion after the loop then fails.
        while (log->events.empty() && steps < 60) {
            Frames(1);
            ++steps;
        }
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events[0], "Enter:Wall");
        // The wall stands still, so the value is 0 - 25. A speed read after the solver had stopped
        // the box would be near 0 and fail.
        EXPECT_NEAR(log->collisions[0].relativeVelocity.z, -kSpeed, 0.5f);
    }
}

TEST_F(ContactsTest, SeparationReportsExitOnce) {
    Floor();
    GameObject* box = Box("box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    auto* log = box->AddComponent<ContactLog>();
    Frames(10);
    // Thrown up at 10 m/s, the box would need about 2 s to come back down, and 30 steps are only
    // 0.5 s, so no second landing adds another Enter.
    Body(box)->setVelocity({0, 10, 0});
    Frames(30);
    EXPECT_EQ(log->Count("Enter:Floor"), 1);
    EXPECT_EQ(log->Count("Exit:Floor"), 1);
    EXPECT_EQ(log->events.back(), "Exit:Floor");
}

TEST_F(ContactsTest, ChildCollidersReportToTheirBodyAndNameThemselves) {
    Floor();
    GameObject* car = GameObject::Create("car");
    car->transform().localPosition = {0, 1, 0};
    // The car has a Rigidbody but no collider of its own. Its contacts come from the two wheel
    // spheres, whose undersides start at 1 - 0.5 - 0.4 = 0.1 above the floor.
    car->AddComponent<Rigidbody>()->mass = 10;
    auto* log = car->AddComponent<ContactLog>();
    GameObject* wheel = GameObject::Create("leftWheel", &car->transform());
    wheel->transform().localPosition = {-1, -0.5f, 0};
    wheel->AddComponent<SphereCollider>()->radius = 0.4f;
    GameObject* other = GameObject::Create("rightWheel", &car->transform());
    other->transform().localPosition = {1, -0.5f, 0};
    other->AddComponent<SphereCollider>()->radius = 0.4f;
    auto* wheelLog = wheel->AddComponent<ContactLog>();
    Frames(60);
    EXPECT_EQ(log->Count("Enter:Floor"), 2);  // one pair per wheel
    EXPECT_EQ(wheelLog->Count("Enter:Floor"), 1);
    std::vector<std::string> touched;
    for (const Collision& c : log->collisions) touched.push_back(c.thisCollider->gameObject().name);
    EXPECT_NE(std::find(touched.begin(), touched.end(), "leftWheel"), touched.end());
    EXPECT_NE(std::find(touched.begin(), touched.end(), "rightWheel"), touched.end());
}

TEST_F(ContactsTest, CallbacksComeInTheOrderTheCollidersWereMade) {
    Floor();
    std::vector<std::string> order;
    // All recorders write through a pointer to one shared vector, so it keeps the order of
    // callbacks across objects, which a separate log on each box could not show.
    struct Recorder : Component {
        std::vector<std::string>* out;
        explicit Recorder(std::vector<std::string>* o) : out(o) {}
        void OnCollisionEnter(const Collision&) override { out->push_back(gameObject().name); }
    };
    float x = 0;
    for (const char* name : {"c", "a", "d", "b"}) {
        GameObject* box = Box(name, {x, 0.5f, 0}, {1, 1, 1}, 1);
        box->AddComponent<Recorder>(&order);
        x += 3;
    }
    Frames(5);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "d", "b"}));
}

TEST_F(ContactsTest, TriggerSeesEnterAndExitOnceOnBothSides) {
    GameObject* gate = Box("gate", {0, 5, 0}, {4, 1, 4});
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    auto* gateLog = gate->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 10, 0}, 0.5f, 1);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Frames(120);  // falls through the gate
    EXPECT_LT(ball->transform().position().y, 0);
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
    EXPECT_EQ(ballLog->events, (std::vector<std::string>{"TriggerEnter:gate", "TriggerExit:gate"}));
}

TEST_F(ContactsTest, TriggerOnABodyIgnoresItsOwnBodyAndSeesOtherTriggers) {
    GameObject* car = Box("car", {0, 0, 0}, {2, 1, 4}, 100);
    Body(car)->useGravity = false;
    GameObject* detector = GameObject::Create("Detector", &car->transform());
    auto* sphere = detector->AddComponent<SphereCollider>();
    // The detector's sphere overlaps the car's own box from the start, yet only the zone, which
    // spans z 7 to 9, may appear in the log.
    sphere->radius = 10;
    sphere->isTrigger = true;
    auto* log = detector->AddComponent<ContactLog>();
    GameObject* zone = Box("zone", {0, 0, 8}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* prop = Box("prop", {0, 0, -30}, {1, 1, 1});
    Frames(5);
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:zone"}));
    // At 0.5 m a step the sphere's rear edge leaves the zone once the car passes z = -3, and its
    // front edge reaches the prop near z = -19.5, both well within 60 steps.
    Body(car)->setVelocity({0, 0, -30});
    Frames(60);
    EXPECT_EQ(log->Count("TriggerExit:zone"), 1);
    EXPECT_EQ(log->Count("TriggerEnter:prop"), 1);
    EXPECT_EQ(log->Count("TriggerEnter:car"), 0);
    (void)prop;
}

TEST_F(ContactsTest, DisablingAColliderInsideATriggerReportsExit) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* log = zone->AddComponent<ContactLog>();
    GameObject* box = Box("box", {0, 0, 0}, {1, 1, 1}, 1);
    Body(box)->useGravity = false;
    Frames(3);
    box->GetComponent<BoxCollider>()->setEnabled(false);
    Frames(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:box", "TriggerExit:box"}));
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    GameObject* floor = Floor();
    floor->layer = Layers::kLooseParts;
    GameObject* part = Box("part", {0, 1, 0}, {1, 1, 1}, 1);
    part->layer = Layers::kCarParts;
    Physics::IgnoreLayerCollision(Layers::kCarParts, Layers::kLooseParts);
    Frames(60);
    EXPECT_LT(part->transform().position().y, -1);
    // The pair was set as car parts against loose parts and is asked for in the reverse order, so
    // the rule must hold both ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::kLooseParts, Layers::kCarParts));
}

TEST_F(ContactsTest, ChangingALayerRefiltersAPairAlreadyTouching) {
    Floor();
    GameObject* part = Box("part", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Physics::IgnoreLayerCollision(0, Layers::kLooseParts);
    Frames(30);
    EXPECT_NEAR(part->transform().position().y, 0.5f, 0.05f);
    part->layer = Layers::kLooseParts;
    Frames(60);
    EXPECT_LT(part->transform().position().y, -1);
}

// Two colliders told to ignore each other: one resting on the other drops through it, also
// when one of them is a child of a compound body; the other colliders still hold.
TEST_F(ContactsTest, AnIgnoredPairOfCollidersPassesThroughEachOther) {
    Floor();
    GameObject* slab = Box("slab", {0, 0.25f, 0}, {4, 0.5f, 4});
    GameObject* box = Box("box", {0, 1, 0}, {1, 1, 1}, 1);
    GameObject* car = Box("car", {10, 1, 0}, {2, 1, 2}, 100);
    GameObject* bumper = GameObject::Create("bumper", &car->transform());
    bumper->transform().localPosition = {0, -0.75f, 0};
    bumper->AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
    GameObject* step = Box("step", {10, 0.1f, 0}, {4, 0.2f, 4});
    // The bumper reaches 1 below the car's centre, so resting on the step, whose top is at 0.2,
    // puts the car near 1.2. Once that pair is ignored, the bumper can sink about 0.2 to the
    // floor, inside the band checked below.
    Frames(30);
    ASSERT_NEAR(box->transform().position().y, 1, 0.05f);
    float carHeight = car->transform().position().y;

    Physics::IgnoreCollision(*box->GetComponent<Collider>(), *slab->GetComponent<Collider>());
    Physics::IgnoreCollision(*bumper->GetComponent<Collider>(), *step->GetComponent<Collider>());
    Frames(60);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);  // through the slab, on the floor
    EXPECT_LT(car->transform().position().y, carHeight - 0.1f);  // the bumper sank through the step
    EXPECT_GT(car->transform().position().y, carHeight - 0.7f);  // the car's own box still held it
}

TEST_F(ContactsTest, LayerOutsideTheRangeIsAnError) {
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
    // EXPECT_THROW alone cannot look at the message, which must name the offending layer. FAIL
    // covers a call that returns normally.
    try {
        Physics::GetIgnoreLayerCollision(0, -1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("layer -1"), std::string::npos);
    }
}

TEST_F(ContactsTest, DestroyingAToucherInItsOwnCallbackIsSafe) {
    Floor();
    struct SelfDestruct : Component {
        int hits = 0;
        void OnCollisionEnter(const Collision&) override {
            ++hits;
            Destroy(&gameObject());
        }
    };
    GameObject* box = Box("box", {0, 0.6f, 0}, {1, 1, 1}, 1);
    auto* sd = box->AddComponent<SelfDestruct>();
    // The Ref turns empty once the box is destroyed. The loop must test it before reading
    // sd->hits, since sd points to a component that goes with the box.
    Ref<GameObject> alive(box);
    Frames(1);
    while (alive && sd->hits == 0) Frames(1);
    Frames(3);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace crumple::test
