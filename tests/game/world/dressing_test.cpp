// The roadside and the sky: fences, trees, lamps and track stand where their lines and points
// say, solid where a car would hit them; the map's atmosphere sets the sky, fog and sun and
// takes them away with the map; bad fields are refused naming the field and the item.
#include <gtest/gtest.h>

#include "game/scenes/game_scenes.h"
#include "game/world/fence.h"
#include "game/world/map_atmosphere.h"
#include "game/world/rail_track.h"
#include "game/world/street_lamp.h"
#include "game/world/terrain.h"
#include "game/world/tree.h"
#include "game/world/water.h"
#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

class DressingTest : public EngineTest {
protected:
    DressingTest() {
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
        GameScenes::RegisterComponentClasses();
        RenderSettings::ResetToDefaults();
    }
    ~DressingTest() override {
        Engine::Reset();
        Assets::Clear();
        RenderSettings::ResetToDefaults();
    }
    void Showcase() {
        LoadSceneNow("Dressing", [] { BuildFile("layouts/dressing_showcase"); });
        Frames(2);
    }
    // What a ray along +x at `height` over the ground from `from` meets first, if anything.
    static std::string HitAlongX(Vector3 from, float distance) {
        RaycastHit hit;
        if (!Physics::Raycast(from, {1, 0, 0}, hit, distance)) return "nothing";
        return hit.collider->gameObject().transform().parent()->gameObject().name;
    }
};

TEST_F(DressingTest, FencesTreesLampsAndTrackStandWhereTheirFieldsSayAndAreSolid) {
    Showcase();
    // The rail fence west of the road, the barrier east of it: a car running across hits them.
    EXPECT_EQ(HitAlongX({-9, 0.5f, 0}, 4), "Fences");
    EXPECT_EQ(HitAlongX({5, 0.6f, 10}, 4), "Barrier");
    EXPECT_EQ(HitAlongX({-9, 0.5f, 60}, 4), "nothing") << "the fence leaves a gap for the track";
    // 410 m of road side at a lamp every 25 m.
    auto* lamps = GameObject::FindByPath("Lamps")->GetComponent<StreetLamp>();
    EXPECT_EQ(lamps->lampCount(), 17);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 1, -10}, {1, 0, 0}, hit, 5)) << "a lamp post at z -10";
    EXPECT_NEAR(hit.point.x, 5.5f - 0.15f, 0.02f);
    // A trunk stops a car; the crown above it is only seen.
    auto* trees = GameObject::FindByPath("Trees")->GetComponent<Tree>();
    ASSERT_FALSE(trees->positions.empty());
    const LinePoint& first = trees->positions.front();
    EXPECT_FALSE(Physics::Raycast({first.x - 3, 30, first.z}, {1, 0, 0}, hit, 6)) << "no collider up in the crown";
    float ground = *Terrain::GroundHeightAt(first.x, first.z);
    EXPECT_TRUE(Physics::Raycast({first.x - 3, ground + 1, first.z}, {1, 0, 0}, hit, 6));
    // The track: rails on sleepers on its bed, solid, across the road.
    auto* track = GameObject::FindByPath("Rails")->GetComponent<RailTrack>();
    EXPECT_GE(track->chunkCount(), 2);
    ASSERT_TRUE(Physics::Raycast({-100, 5, 60.5f}, {0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.point.y, *Terrain::GroundHeightAt(-100, 60.5f) + 0.25f, 0.02f) << "the bed's top";
    ASSERT_TRUE(Physics::Raycast({1, 5, 60.2f}, {0, -1, 0}, hit, 10));
    EXPECT_LT(hit.point.y, *Terrain::GroundHeightAt(1, 60.2f) + 0.1f) << "a level crossing: the road, no bed on it";
    // The pond shows at its level, and a car goes in: the first thing solid is the dip's floor.
    Transform* chunk = GameObject::FindByPath("Pond")->transform().children().front();
    Transform* surface = chunk->Find("water");
    ASSERT_TRUE(surface);
    EXPECT_NEAR(surface->gameObject().GetComponent<MeshFilter>()->sharedMesh->bounds().center.y, -1.5f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({70, 10, -90}, {0, -1, 0}, hit, 30));
    EXPECT_NEAR(hit.point.y, *Terrain::GroundHeightAt(70, -90), 0.01f);
    EXPECT_LT(hit.point.y, -3);
}

TEST_F(DressingTest, TheAtmosphereSetsSkyFogAndSunAndLeavesWithTheMap) {
    Showcase();
    MapAtmosphere day;
    ASSERT_TRUE(day.ApplyPreset("day"));
    const RenderSettings& now = RenderSettings::current();
    EXPECT_EQ(now.skyTop, day.look.skyTop);
    EXPECT_EQ(now.fogEndDistance, day.look.fogEndDistance);
    EXPECT_NE(now.skyTop, RenderSettings{}.skyTop);
    Light* sun = GameObject::FindByPath("Atmosphere/Sun")->GetComponent<Light>();
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->type, Light::Type::Directional);
    // It shines down, and away from the south-west where the fixture puts the sun (azimuth 220).
    Vector3 shine = sun->transform().forward();
    EXPECT_NEAR(shine.y, -std::sin(day.sunElevation * 3.14159f / 180), 1e-3f);
    EXPECT_GT(shine.x, 0.2f);
    EXPECT_GT(shine.z, 0.2f);
    Engine::Reset();
    EXPECT_EQ(RenderSettings::current().skyTop, RenderSettings{}.skyTop) << "the next scene starts from the defaults";
}

TEST_F(DressingTest, BadFieldsAreRefusedNamingTheFieldAndTheItem) {
    std::vector<DataIssue> issues;
    LoadSceneNow("Fields", [&] { issues = SceneFiles::BuildNow("layouts/bad_dressing"); });
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Fence.lines", "line 1: a line needs at least 2 points, found 1"},
        {"Fence.postMaterial", "unknown surface material \"marble\""},
        {"Tree.positions", "item 1: expected 2 to 3 numbers [x, z] or [x, y, z]"},
        {"Tree.height", "the largest is below the smallest"},
        {"StreetLamp.spacing", "goes from 5 to 500 metres"},
        {"StreetLamp.armSide", "\"up\" is not one of \"left\" \"right\""},
        {"RailTrack.gauge", "goes from 0.5 to 2.5 metres"},
        {"MapAtmosphere.preset", "\"dusk\" is not one of \"day\" \"evening\" \"overcast\" \"night\""},
        {"MapAtmosphere.sunElevation", "goes from above 0 to 90 degrees"},
    };
    ASSERT_EQ(issues.size(), expected.size());
    for (std::size_t i = 0; i < issues.size(); ++i) {
        EXPECT_EQ(issues[i].component + "." + issues[i].field, expected[i].first);
        EXPECT_NE(issues[i].message.find(expected[i].second), std::string::npos) << issues[i].Text();
    }
}

}  // namespace
}  // namespace crumple::test
