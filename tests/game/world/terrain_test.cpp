// The shaped ground: heights of its hills, banks, ramps, pads and rim; the chunks it meshes
// into, each with a collider where its mesh is; a car that comes to rest on a hill; and the
// refusal of bad fields.
#include <gtest/gtest.h>

#include <cmath>

#include "game/scenes/game_scenes.h"
#include "game/world/terrain.h"
#include "platform/engine/scene_files.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

TEST(TerrainShape, HeightsOfTheShapesItIsMadeOf) {
    TerrainShape s;
    s.size = {400, 400};
    // A hill is x, z, radius and height, and its side falls as a half cosine: 20 m from the centre
    // of the 40 m hill gives 10 * 0.5 * (1 + cos(pi / 2)) = 5. The negative height of the second
    // one makes a dip.
    s.hills = {{50, 50, 40, 10}, {-100, -100, 20, -3}};
    // Two end points, then the full width and the height. The ends are rounded off, so at x = -45,
    // 5 m past the end with a half width of 10, half of the 4 m is left.
    s.banks = {{-150, 100, -50, 100, 20, 4}};
    // The height grows from 0 at the first point to 3 at the second, so z = -80 stands at 1.5. The
    // deck reaches 4 m to each side of its line; x = 110 is 6 m beyond that.
    s.ramps = {{100, -100, 100, -60, 8, 3}};
    // The pad overrides the hill it sits on: at the centre the height is 0, not 10. With padBlend
    // its influence ends 15 m out, so the check 20 m from the centre sees the hill alone.
    s.pads = {{50, 50, 5, 0}};
    s.flats = {{-20, 120, 20, 160, 2}};
    s.padBlend = 10;
    s.rimHeight = 5;
    s.rimWidth = 20;
    struct Case {
        const char* what;
        float x, z, height;
    } cases[] = {
        {"open ground", 0, 0, 0},
        {"on the pad at the hill's top", 50, 50, 0},
        {"half way down the hill", 70, 50, 5},
        {"beyond the hill", 91, 50, 0},
        {"the bottom of the dip", -100, -100, -3},
        {"along the bank's crest", -100, 100, 4},
        {"at the bank's rounded end", -45, 100, 2},
        {"half way up the ramp", 100, -80, 1.5f},
        {"the ramp's top", 100, -60, 3},
        {"beside the ramp, off its shoulder", 110, -80, 0},
        {"on the raised flat", 0, 140, 2},
        {"at the edge: the rim", 199.9f, 0, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(s.Height(c.x, c.z), c.height, 0.05f) << c.what;
    // The pad blends into the hill around it: lower than the hill there, higher than the pad.
    float blended = s.Height(60, 50);
    // (60, 50) is 10 m from the pad's centre, half way through the blend, where the hill alone
    // would stand about 8.5 high.
    EXPECT_GT(blended, 0.1f);
    EXPECT_LT(blended, 10 * 0.5f * (1 + std::cos(3.14159f * 10 / 40)));
}

TEST(TerrainShape, TheSurfaceMeetsTheFormulaAtGridPointsAndIsFlatBetween) {
    TerrainShape s;
    s.size = {100, 100};
    s.cellSize = 10;
    s.hills = {{0, 0, 45, 8}};
    // With 10 m cells counted from the edge at -50, (10, 20) is a grid point, where no
    // interpolation enters.
    EXPECT_FLOAT_EQ(s.SurfaceHeight(10, 20), s.Height(10, 20));
    // Half way along a cell's edge the surface is the mean of its two ends.
    EXPECT_NEAR(s.SurfaceHeight(15, 20), (s.Height(10, 20) + s.Height(20, 20)) / 2, 1e-4f);
    // The ground is centred on its origin, so a side of 100 m runs from -50 to 50, and the edge
    // itself counts as inside.
    EXPECT_FALSE(s.Contains(51, 0));
    EXPECT_TRUE(s.Contains(50, -50));
}

class TerrainTest : public CarsTest {
protected:
    // Ground shared by the chunk and car tests, called while the scene is being built so that the
    // fields are set before the terrain meshes itself. It is lifted by 1 m to show whether heights
    // include the object's position. The bank rises 6 m within a half width of 5 m, far steeper
    // than the hill.
    static Terrain* HillGround() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().localPosition = {0, 1, 0};
        auto* terrain = ground->AddComponent<Terrain>();
        terrain->shape.size = {300, 200};
        terrain->shape.cellSize = 4;
        terrain->chunkSize = 100;
        terrain->shape.hills = {{0, 0, 60, 10}};
        terrain->shape.banks = {{-120, 60, -60, 60, 10, 6}};
        return terrain;
    }
};

TEST_F(TerrainTest, ItMeshesInChunksEachWithAColliderWhereItsMeshIs) {
    Terrain* terrain = nullptr;
    LoadSceneNow("Hill", [&] { terrain = HillGround(); });
    ASSERT_EQ(terrain->chunkCount(), 6) << "300 x 200 m in 100 m chunks";
    int slopes = 0;
    for (Transform* chunk : terrain->transform().children()) {
        SCOPED_TRACE(chunk->gameObject().name);
        // The skirt hangs beside the chunks as a child but is not counted as one, and having no
        // collider it must leave the loop before the collider checks.
        if (chunk->gameObject().name == "Skirt") {
            EXPECT_FALSE(chunk->gameObject().GetComponent<Collider>()) << "beyond the edge is only seen";
            EXPECT_GT(chunk->gameObject().GetComponent<MeshFilter>()->sharedMesh->bounds().size().x, 3000);
            continue;
        }
        auto* collider = chunk->gameObject().GetComponent<MeshCollider>();
        ASSERT_TRUE(collider && collider->sharedMesh());
        // A convex hull would bridge the hollows between the hill and the bank, so the collider
        // has to keep the exact triangles.
        EXPECT_FALSE(collider->convex);
        Bounds solid = collider->sharedMesh()->bounds();
        // What shows covers what is solid: the chunk's level part and its slope part together.
        Bounds shown{};
        // The first mesh's bounds are taken as they are; encapsulating into the default bounds
        // would pull the origin into every chunk's box.
        bool any = false;
        for (MeshFilter* filter : chunk->gameObject().GetComponentsInChildren<MeshFilter>()) {
            Bounds b = filter->sharedMesh->bounds();
            if (any) shown.Encapsulate(b); else shown = b;
            any = true;
            EXPECT_TRUE(filter->gameObject().GetComponent<MeshRenderer>()->sharedMaterial);
        }
        ASSERT_TRUE(any);
        EXPECT_NEAR(shown.min().x, solid.min().x, 1e-3f);
        EXPECT_NEAR(shown.max().z, solid.max().z, 1e-3f);
        EXPECT_NEAR(shown.max().y, solid.max().y, 1e-3f);
        EXPECT_NEAR(solid.size().x, 100, 1e-3f);
        if (chunk->Find("Slope")) ++slopes;
    }
    EXPECT_GE(slopes, 1) << "the bank's steep sides are bare earth";
    Frames(2);
    // A ray from above meets the collider where the surface is.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 50, 10}, {0, -1, 0}, hit, 100));
    // (20, 10) lies in the middle of a 4 m cell, so HeightAt has to follow the meshed surface
    // there, not the smooth formula, to agree with the ray.
    EXPECT_NEAR(hit.point.y, *terrain->HeightAt(20, 10), 0.02f);
    EXPECT_NEAR(*Terrain::GroundHeightAt(2, 0), 1 + terrain->shape.Height(2, 0), 1e-4f) << "on a grid point, lifted with its object";
    // The result is an empty optional, not a height of 0, since the ground ends at x = 150.
    EXPECT_FALSE(Terrain::GroundHeightAt(151, 0)) << "beyond the edge there is no ground";
}

TEST_F(TerrainTest, LevelGroundIsMergedIntoFewTrianglesAndTheRestKeepsItsGrid) {
    Terrain* terrain = nullptr;
    LoadSceneNow("Plain", [&] {
        terrain = GameObject::Create("Ground")->AddComponent<Terrain>();
        terrain->shape.size = {200, 100};
        terrain->shape.cellSize = 4;
        terrain->chunkSize = 100;
        terrain->shape.hills = {{50, 0, 20, 5}};
    });
    ASSERT_EQ(terrain->chunkCount(), 2);
    // Triangles of a chunk's collider. Chunks are named by their first cell along x and z: 100 m
    // of 4 m cells is 25, so the eastern one is "Chunk 25,0".
    auto triangles = [&](const char* chunk) {
        return terrain->transform().Find(chunk)->gameObject().GetComponent<MeshCollider>()->sharedMesh()->triangles.size() / 3;
    };
    // Unmerged, a chunk of 25 by 25 cells would have 1250 triangles. The hill spans x from 30 to
    // 70, wholly inside the other chunk.
    EXPECT_LE(triangles("Chunk 0,0"), 4u) << "the western half is a plain";
    EXPECT_GT(triangles("Chunk 25,0"), 200u) << "the hill keeps its cells";
    Frames(2);
    // Merged or not, the collider is where the surface is.
    for (float x : {-80.0f, -30.0f, 40.0f, 55.0f, 75.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 30, 7}, {0, -1, 0}, hit, 60)) << x;
        EXPECT_NEAR(hit.point.y, *terrain->HeightAt(x, 7), 0.01f) << x;
    }
}

TEST_F(TerrainTest, ACarDroppedOnTheHillComesToRestOnIt) {
    GameObject* car = nullptr;
    Terrain* terrain = nullptr;
    LoadSceneNow("Hill", [&] {
        terrain = HillGround();
        // The surface at x = 3 is about 10.9 high, the 1 m lift included, so the car falls some 5
        // m.
        car = Car("L04", {3, 16, 0});
    });
    ASSERT_TRUE(car);
    Frames(240);
    auto* body = car->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    Vector3 at = car->transform().position();
    // The height is read under the place where the car ended, as it may have rolled or slid from
    // where it landed.
    float ground = *terrain->HeightAt(at.x, at.z);
    EXPECT_GT(at.y, ground - 0.2f) << "not through the ground";
    EXPECT_LT(at.y, ground + 1.5f) << "resting on it";
    EXPECT_LT(body->velocity().magnitude(), 0.5f);
}

TEST_F(TerrainTest, BadFieldsAreRefusedNamingTheFieldAndTheItem) {
    // The cars fixture is set up for other data, so the root is pointed at the world fixtures and
    // the component classes are registered before the layout is read.
    Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
    GameScenes::RegisterComponentClasses();
    std::vector<DataIssue> issues;
    LoadSceneNow("Fields", [&] { issues = SceneFiles::BuildNow("layouts/bad_terrain"); });
    // Message of the first issue for a field, after checking that it names the right component,
    // object and file. The fallback text contains none of the expected fragments, so a field that
    // went unreported fails its check.
    auto issueOf = [&](const std::string& field) -> std::string {
        for (const DataIssue& i : issues) {
            if (i.field == field) {
                EXPECT_EQ(i.component, "Terrain");
                EXPECT_EQ(i.object, "Ground");
                EXPECT_NE(i.file.find("bad_terrain"), std::string::npos);
                return i.message;
            }
        }
        return "<no issue>";
    };
    EXPECT_NE(issueOf("size").find("the size along z must be more than 0"), std::string::npos);
    EXPECT_NE(issueOf("material").find("unknown surface material \"lava\" (known: asphalt"), std::string::npos);
    // Items count from 0, so this is the second hill of the list.
    EXPECT_NE(issueOf("hills").find("item 1: expected 4 numbers [x, z, radius, height]"), std::string::npos);
    EXPECT_NE(issueOf("banks").find("item 0: the width must be more than 0"), std::string::npos);
    EXPECT_NE(issueOf("pads").find("item 0: the radius must not be negative"), std::string::npos);
    EXPECT_NE(issueOf("cellSize").find("cells along a side"), std::string::npos);
    EXPECT_NE(issueOf("slopeAngle").find("0 to 90"), std::string::npos);
    EXPECT_NE(issueOf("chunkSize").find("more than 0"), std::string::npos);
    // One issue for each of the eight fields above: a bad value neither hides the others nor is
    // reported twice.
    EXPECT_EQ(issues.size(), 8u);
}

}  // namespace
}  // namespace crumple::test
