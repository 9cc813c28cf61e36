/*
 * Checks what raycasts and sphere overlaps report: the nearest collider, its body, the layer and
 * trigger filters, and the order of results. Objects are often lined up along a ray, so that the
 * one hit tells which were skipped. Each test runs a frame between placing or moving objects and
 * asking, so that the world has taken them in.
 */
#include <gtest/gtest.h>

#include "tests/runtime/physics/physics_fixture.h"

namespace crumple::test {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    GameObject* near = Box("near", {0, 0, 5}, {2, 2, 1});
    near->layer = 4;
    GameObject* far = Box("far", {0, 0, 10}, {2, 2, 1}, 1);
    Body(far)->useGravity = false;
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "near");
    // The near box is 1 deep around z = 5, so its front face is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_FALSE(hit.rigidbody);

    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100, ~Layers::Mask(4)));
    EXPECT_EQ(hit.collider->gameObject().name, "far");
    EXPECT_EQ(hit.rigidbody.get(), Body(far));
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);

    // A reach of 4 ends short of the face at 4.5, and nothing stands on the -z side.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
}

TEST_F(QueriesTest, RaycastSkipsTriggersAndIgnoreRaycastUnlessAsked) {
    GameObject* zone = Box("zone", {0, 0, 3}, {2, 2, 1});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    GameObject* hidden = Box("hidden", {0, 0, 6}, {2, 2, 1});
    hidden->layer = Layers::kIgnoreRaycast;
    Box("wall", {0, 0, 9}, {2, 2, 1});
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    // With all layers and triggers let in, the zone at z = 3 is the nearest; the hidden box at 6
    // stays behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, true));
    EXPECT_EQ(hit.collider->gameObject().name, "zone");
}

TEST_F(QueriesTest, RaycastTellsWhichChildOfABodyWasHit) {
    GameObject* car = Box("car", {0, 0, 0}, {2, 1, 4}, 10);
    Body(car)->useGravity = false;
    GameObject* bumper = GameObject::Create("bumper", &car->transform());
    // The bumper spans z 2 to 2.5, flush with the front of the car's box, so a ray from +z meets
    // it first, while the ray from above at z = 0 misses it.
    bumper->transform().localPosition = {0, 0, 2.25f};
    bumper->AddComponent<BoxCollider>()->size = {2, 0.5f, 0.5f};
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "bumper");
    EXPECT_EQ(hit.rigidbody.get(), Body(car));
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "car");
}

// Only moving objects have their bounds renewed by the step itself: scenery moved by hand, a
// sleeping body set somewhere else and scenery carried by a moved parent are found where they
// are now, and no longer where they were.
TEST_F(QueriesTest, RaysFindStillObjectsWhereTheyWereMovedByHand) {
    GameObject* wall = Box("wall", {0, 0, 5}, {2, 2, 1});
    GameObject* crate = Box("crate", {5, 0, 5}, {1, 1, 1}, 1);
    Body(crate)->useGravity = false;
    GameObject* stand = GameObject::Create("stand");
    stand->transform().setPosition({10, 0, 5});
    GameObject* sign = Box("sign", {10, 0, 5}, {1, 1, 1});
    // The true keeps the sign where it stands in the world, so moving the stand by -10 in z later
    // carries the sign from 5 to -5.
    sign->transform().SetParent(&stand->transform(), true);
    Frames(2);
    Body(crate)->Sleep();
    Frames(2);
    wall->transform().setPosition({0, 0, -5});
    crate->transform().setPosition({5, 0, -5});
    stand->transform().setPosition({10, 0, -5});
    Frames(1);
    RaycastHit hit;
    for (float x : {0.0f, 5.0f, 10.0f}) {
        EXPECT_FALSE(Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit)) << "still found at its old place, x " << x;
        ASSERT_TRUE(Physics::Raycast({x, 0, 0}, {0, 0, -1}, hit)) << "x " << x;
        EXPECT_NEAR(hit.point.z, -4.5f, 1e-3f) << hit.collider->gameObject().name;
    }
}

TEST_F(QueriesTest, OverlapSphereListsTouchingCollidersInCreationOrder) {
    GameObject* b = Box("b", {2, 0, 0}, {1, 1, 1});
    GameObject* a = Ball("a", {-2, 0, 0}, 0.5f, 1);
    Body(a)->useGravity = false;
    GameObject* zone = Box("zone", {0, 2, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Box("away", {20, 0, 0}, {1, 1, 1});
    Frames(1);
    std::vector<std::string> names;
    // The sphere of radius 2 cuts into b, a and the zone, each with its near side 1.5 from the
    // centre. Triggers are included by default here, unlike in Raycast.
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 2)) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "zone"}));
    names.clear();
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 2, Physics::kAllLayers, false)) {
        names.push_back(c->gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
    (void)b;
}

}  // namespace
}  // namespace crumple::test
