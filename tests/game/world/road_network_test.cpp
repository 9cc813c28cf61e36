// The roads of a map: laid over the ground they follow, solid where they show, kerbs that
// stop at a crossing road, crossing surfaces a level apart, and road lists that are refused
// naming the road and the key.
#include <gtest/gtest.h>

#include "game/scenes/game_scenes.h"
#include "game/world/road_mesher.h"
#include "game/world/road_network.h"
#include "game/world/road_path.h"
#include "game/world/surface_materials.h"
#include "game/world/terrain.h"
#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "platform/physics.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

TEST(RoadPath, ResamplesMitresCornersAndMeasuresDistance) {
    RoadPath path({{0, 0}, {0, 10}, {10, 10}}, false, 3);
    EXPECT_NEAR(path.length(), 20, 1e-4f);
    // 10 m in steps of at most 3: four steps a leg, and one sample at the corner.
    EXPECT_EQ(path.samples().size(), 9u);
    RoadSample corner = path.At(10);
    EXPECT_NEAR(corner.at.x, 0, 1e-4f);
    EXPECT_NEAR(corner.at.y, 10, 1e-4f);
    // At a right-angle corner the edge point lies on both legs' edges: sqrt(2) out, diagonally.
    EXPECT_NEAR(corner.across.x, 1, 1e-4f);
    EXPECT_NEAR(corner.across.y, -1, 1e-4f);
    float off = 0;
    EXPECT_NEAR(path.Project({5, 12}, &off), 15, 1e-4f);
    EXPECT_NEAR(off, 2, 1e-4f);
    EXPECT_TRUE(path.Covers({5, 12}, 2.5f));
    EXPECT_FALSE(path.Covers({5, 13}, 2.5f));
}

// A point is on the road within the half width of its line: beside the line's box, inside
// the box but off the line, round its ends.
TEST(RoadPath, CoversTheLineOutToTheHalfWidth) {
    RoadPath path({{0, 0}, {0, 10}, {10, 10}}, false, 3);
    struct Case {
        Vector2 p;
        bool covered;
    };
    const Case cases[] = {
        {{-2.4f, 5}, true},  {{-2.6f, 5}, false},  // west of the first leg, out of the line's box
        {{5, 12.4f}, true},  {{5, 12.6f}, false},  // north of the second leg
        {{5, 7.6f}, true},   {{5, 7.4f}, false},   // inside the box, south of the second leg
        {{12.4f, 10}, true}, {{12.6f, 10}, false}, // round the end
        {{0, -2.4f}, true},  {{1.8f, -1.8f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(path.Covers(c.p, 2.5f), c.covered) << c.p.x << ", " << c.p.y;
}

class RoadTest : public EngineTest {
protected:
    RoadTest() {
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
        GameScenes::RegisterComponentClasses();
    }
    ~RoadTest() override { Assets::Clear(); }

    // Highest solid point under (x, z), from 50 m up.
    static float SolidAt(float x, float z) {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({x, 50, z}, {0, -1, 0}, hit, 100)) << x << ", " << z;
        return hit.point.y;
    }
};

TEST_F(RoadTest, RoadsLieOnTheGroundAndAreSolidWhereTheyShow) {
    LoadSceneNow("Roads", [&] { BuildFile("layouts/roads_showcase"); });
    auto* roads = GameObject::FindByPath("Roads")->GetComponent<RoadNetwork>();
    ASSERT_TRUE(roads);
    EXPECT_GE(roads->chunkCount(), 8) << "400 m roads each way in 100 m chunks";
    Frames(2);
    const float lift = roads->lift;
    // On the main road, away from the junction: the surface, lift over the flat ground.
    EXPECT_NEAR(SolidAt(-100, 2), lift, 0.01f);
    // Its kerb and pavement stand kerbHeight over the surface.
    EXPECT_NEAR(SolidAt(-100, 6.5f), lift + 0.15f, 0.01f);
    EXPECT_NEAR(SolidAt(-100, -7), lift + 0.15f, 0.01f);
    // Where the cross street comes in, the main road's kerb gives way to it...
    EXPECT_LT(SolidAt(0, 5.15f), lift + 0.05f);
    // ...and the cross street lies a level over the main road, so neither flickers through.
    EXPECT_NEAR(SolidAt(1, 1), lift + RoadMesher::kLevelStep, 0.004f);
    // The country road climbs the hill with the ground.
    float ground = *Terrain::GroundHeightAt(100, 70);
    EXPECT_GT(ground, 3);
    EXPECT_NEAR(SolidAt(100, 70), ground + lift, 0.05f);
    // Each chunk shows its parts with the shared surface materials and has one collider.
    for (Transform* chunk : roads->transform().children()) {
        EXPECT_TRUE(chunk->gameObject().GetComponent<MeshCollider>()) << chunk->gameObject().name;
        for (Transform* part : chunk->children()) {
            EXPECT_TRUE(IsSurfaceMaterial(part->gameObject().name)) << part->gameObject().name;
        }
    }
}

TEST_F(RoadTest, ARoadFollowsTheGroundWhateverWakesFirst) {
    LoadSceneNow("Order", [] {
        auto* roads = GameObject::Create("Roads")->AddComponent<RoadNetwork>();
        RoadSpec lane;
        lane.points = {{-50, 0}, {50, 0}};
        lane.kerbHeight = 0;
        lane.pavementWidth = 0;
        roads->roads.push_back(lane);
        auto* ground = GameObject::Create("Ground")->AddComponent<Terrain>();
        ground->shape.size = {200, 200};
        ground->shape.hills = {{0, 0, 60, 8}};
    });
    Frames(2);
    auto* roads = GameObject::FindByPath("Roads")->GetComponent<RoadNetwork>();
    EXPECT_NEAR(SolidAt(0, 1), *Terrain::GroundHeightAt(0, 1) + roads->lift, 0.03f);
}

TEST_F(RoadTest, BadRoadsAreRefusedNamingTheRoadAndTheKey) {
    std::vector<DataIssue> issues;
    LoadSceneNow("Fields", [&] { issues = SceneFiles::BuildNow("layouts/bad_roads"); });
    std::vector<std::string> expected = {
        "road 1, \"points\": a line needs at least 2 points, found 1",
        "road 0, \"widht\": unknown key (known: points, closed, width",
        "road 0, \"material\": unknown surface material \"cheese\"",
        "road 0, \"points\": missing",
        "road 0, \"centreLine\": \"zigzag\" is not one of",
    };
    ASSERT_EQ(issues.size(), expected.size());
    for (std::size_t i = 0; i < issues.size(); ++i) {
        EXPECT_EQ(issues[i].component, "RoadNetwork");
        EXPECT_EQ(issues[i].field, "roads");
        EXPECT_NE(issues[i].message.find(expected[i]), std::string::npos) << issues[i].Text();
    }
    EXPECT_EQ(issues[0].object, "Streets");
}

}  // namespace
}  // namespace crumple::test
