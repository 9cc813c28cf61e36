// The dent index gives the dents of a full pass over every vertex: the same vertices moved the
// same way, the same normals, and bounds that hold every vertex.
#include <gtest/gtest.h>

#include "game/vehicle/body_damage.h"
#include "game/vehicle/body_damage_index.h"
#include "platform/random.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

class DentIndexTest : public CarsTest {};

TEST_F(DentIndexTest, IndexedDentsMatchAFullPassOnARealBody) {
    GameObject* car = Car("L04");
    auto* dents = car->GetComponent<BodyDamage>();
    ASSERT_TRUE(dents && !dents->meshes.empty());
    MeshFilter& body = *dents->meshes.front();
    const std::vector<Vector3> original = body.sharedMesh->vertices;
    // Two copies take the same hits, `plain` by the full pass and `indexed` through the index. The
    // normals are calculated once and copied, so any later difference comes from the dents.
    Mesh plain = *body.sharedMesh, indexed = *body.sharedMesh;
    plain.RecalculateNormals();
    indexed.normals = plain.normals;
    // The index is built for a reach of 0.9, the same value the settings below start with. Both
    // have to agree, or the index could leave out vertices that the full pass moves.
    DentIndex index(indexed, original, 0.9f);
    DentSettings s{0.9f, 0.25f, 0.02f, 0.5f, 14, 10};
    Bounds reach = body.sharedMesh->bounds();
    int moved = 0;
    for (int hit = 0; hit < 60; ++hit) {
        // This seed picks the point and the strength of the hit. The generator is then seeded with
        // `hit` before each pass, so both draw the same random numbers.
        Random::InitState(static_cast<unsigned>(100 + hit));
        Vector3 p = reach.center + Vector3{Random::Range(-1.f, 1.f) * reach.extents.x, Random::Range(-1.f, 1.f) * reach.extents.y,
                                           Random::Range(-1.f, 1.f) * reach.extents.z};
        Vector3 c{Random::Range(-0.6f, 0.6f), Random::Range(-0.6f, 0.6f), Random::Range(-0.6f, 0.6f)};
        Random::InitState(static_cast<unsigned>(hit));
        float a = BodyDamage::DeformMesh(plain, original, body.transform(), p, c, s);
        Random::InitState(static_cast<unsigned>(hit));
        float b = BodyDamage::DeformMesh(indexed, original, body.transform(), p, c, s, true, &index);
        ASSERT_FLOAT_EQ(a, b) << "hit " << hit;
        // Counts the hits that moved something. If nearly all missed, the two meshes would match
        // without proving anything.
        moved += a > 0;
    }
    EXPECT_GT(moved, 20) << "most hits dented";
    ASSERT_EQ(plain.vertices.size(), indexed.vertices.size());
    Bounds box = indexed.bounds();
    for (std::size_t i = 0; i < plain.vertices.size(); ++i) {
        // Positions must be exactly equal, while normals may differ by rounding. The box is
        // widened by 1e-5 for the same reason.
        ASSERT_EQ(plain.vertices[i], indexed.vertices[i]) << "vertex " << i;
        ASSERT_LT((plain.normals[i] - indexed.normals[i]).magnitude(), 1e-5f) << "normal " << i;
        Vector3 lo = box.min() - Vector3{1e-5f, 1e-5f, 1e-5f}, hi = box.max() + Vector3{1e-5f, 1e-5f, 1e-5f};
        ASSERT_TRUE(Bounds::FromMinMax(lo, hi).Contains(indexed.vertices[i])) << "vertex " << i << " outside the bounds";
    }
}

TEST_F(DentIndexTest, ADentOutOfReachOfTheMeshTouchesNothing) {
    GameObject* car = Car("L04");
    MeshFilter& body = *car->GetComponent<BodyDamage>()->meshes.front();
    const std::vector<Vector3> original = body.sharedMesh->vertices;
    DentIndex index(*body.sharedMesh, original, 0.9f);
    auto version = body.sharedMesh->version();
    // 1.2 beyond the corner of the bounds along x, which is more than the reach of 0.9, so no
    // vertex can be touched.
    Vector3 far = body.transform().TransformPoint(body.sharedMesh->bounds().max() + Vector3{1.2f, 0, 0});
    EXPECT_EQ(BodyDamage::DeformMesh(*body.sharedMesh, original, body.transform(), far, {0, 0, -1}, DentSettings{0.9f, 0.25f},
                                     true, &index),
              0);
    // An unchanged version shows that the mesh was not written to at all, not even with the same
    // values.
    EXPECT_EQ(body.sharedMesh->version(), version);
}

}  // namespace
}  // namespace crumple::test
