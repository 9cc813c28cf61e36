/*
 * Covers Mesh's own checks and how MeshCollider takes a mesh into the world: concave on scenery,
 * as a hull on a body, and left out when missing or malformed. Quad and Cube build the meshes. A
 * mesh swapped or edited later is taken up as frames run, so such a change is followed by Frames
 * before a ray or the body is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/log.h"
#include "tests/runtime/physics/physics_fixture.h"

namespace crumple::test {
namespace {

// A flat square of two triangles at height y.
std::shared_ptr<Mesh> Quad(float half, float y) {
    // The winding 0, 1, 2 makes the face normals point to +y, which the normals test below relies
    // on.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "quad";
    mesh->vertices = {{-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// Corner points only, with no triangles. x varies slowest and z fastest, so index 7 is the (+, +,
// +) corner.
std::shared_ptr<Mesh> Cube(float half) {
    auto mesh = std::make_shared<Mesh>();
    for (float x : {-half, half})
        for (float y : {-half, half})
            for (float z : {-half, half}) mesh->vertices.push_back({x, y, z});
    return mesh;
}

TEST(MeshTest, NormalsBoundsAndChangeCount) {
    auto mesh = Quad(1, 2);
    std::uint64_t before = mesh->version();
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    for (const Vector3& n : mesh->normals) EXPECT_NEAR(n.y, 1, 1e-5f);
    EXPECT_EQ(mesh->bounds().center, (Vector3{0, 2, 0}));
    EXPECT_EQ(mesh->bounds().extents, (Vector3{1, 0, 1}));
    EXPECT_GT(mesh->version(), before);
}

TEST(MeshTest, BadTrianglesNameTheMeshAndTheIndex) {
    auto mesh = Quad(1, 0);
    mesh->triangles[4] = 9;
    try {
        mesh->Validate();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "mesh \"quad\": triangle index 4 is 9, but there are 4 vertices");
    }
    // Dropping the last entry leaves five indices, not a whole number of triangles, and the bad 9
    // is still in the list.
    mesh->triangles.pop_back();
    EXPECT_THROW(mesh->RecalculateNormals(), std::invalid_argument);
}

using MeshColliderTest = PhysicsTest;

TEST_F(MeshColliderTest, ConcaveGroundHoldsABodyAndIsReplacedAtRunTime) {
    GameObject* ground = GameObject::Create("ground");
    auto* collider = ground->AddComponent<MeshCollider>();
    collider->setSharedMesh(Quad(20, 0));
    GameObject* box = Box("box", {0, 2, 0}, {1, 1, 1}, 1);
    Frames(90);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);

    RaycastHit hit;
    collider->setSharedMesh(Quad(20, 3));
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({5, 10, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-3f);

    // Editing the vertices in place counts once the mesh is marked changed.
    collider->sharedMesh()->vertices[2].y = 5;
    collider->sharedMesh()->MarkChanged();
    Frames(1);
    // The ray lands near the raised corner at (20, 20). Along the diagonal the ground climbs from
    // 3 to 5, so at 19 it is 3 + 2 * 39 / 40 = 4.95.
    ASSERT_TRUE(Physics::Raycast({19, 10, 19}, {0, -1, 0}, hit));
    EXPECT_GT(hit.point.y, 4);
}

TEST_F(MeshColliderTest, ConvexMeshMovesWithItsBodyAndKeepsTheCentreOfMassWhenReplaced) {
    Floor();
    GameObject* car = GameObject::Create("car");
    car->transform().localPosition = {0, 3, 0};
    auto* rb = car->AddComponent<Rigidbody>();
    auto* collider = car->AddComponent<MeshCollider>();
    collider->convex = true;
    collider->setSharedMesh(Cube(0.5f));
    Frames(1);
    // Writing back the value it already has turns a computed centre of mass into a set one, so the
    // dented hull, lopsided by its pulled-in corner, must not shift it.
    rb->setCenterOfMass(rb->centerOfMass());
    Frames(90);
    EXPECT_NEAR(car->transform().position().y, 0.5f, 0.06f);  // hull margin included
    auto dented = Cube(0.5f);
    dented->vertices[7] = {0.2f, 0.2f, 0.2f};
    collider->setSharedMesh(dented);
    Frames(1);
    EXPECT_NEAR(rb->centerOfMass().magnitude(), 0, 1e-4f);
}

TEST_F(MeshColliderTest, ConcaveMeshOnABodyIsUsedAsConvexWithAnError) {
    Log::SetCapture(true);
    Log::ClearCapture();
    Floor();
    GameObject* body = GameObject::Create("lump");
    body->transform().localPosition = {0, 3, 0};
    body->AddComponent<Rigidbody>();
    // convex is left unset here, and the cube has no triangles, so coming to rest at 0.5 shows
    // that the hull was used.
    body->AddComponent<MeshCollider>()->setSharedMesh(Cube(0.5f));
    Frames(90);
    EXPECT_NE(Log::Captured().find("collider on \"lump\": a concave mesh collider cannot move with a body"),
              std::string::npos);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.06f);
    Log::SetCapture(false);
}

TEST_F(MeshColliderTest, MissingOrBrokenMeshCollidesWithNothingAndSaysWhere) {
    Log::SetCapture(true);
    Log::ClearCapture();
    GameObject* empty = GameObject::Create("empty");
    empty->AddComponent<MeshCollider>();
    GameObject* broken = GameObject::Create("broken");
    auto bad = Quad(5, 0);
    bad->triangles = {0, 1};
    broken->AddComponent<MeshCollider>()->setSharedMesh(bad);
    Frames(1);
    std::string log = Log::Captured();
    EXPECT_NE(log.find("collider on \"empty\": mesh collider has no mesh"), std::string::npos);
    EXPECT_NE(log.find("collider on \"broken\": mesh \"quad\": triangle list has 2 indices"), std::string::npos);
    // The ray passes through the middle of the broken quad at y = 0, so a hit would mean it had
    // still been built.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    Log::SetCapture(false);
}

}  // namespace
}  // namespace crumple::test
