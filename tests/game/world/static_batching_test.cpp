// Static batching: the still scenery under the batching object becomes a few meshes per cell
// and material, colliders and moving or loose things stay as they were, and each cell
// switches between full detail and stand-ins with the camera's distance.
#include "game/modes/crane_rotate.h"
#include "game/world/building.h"
#include "game/world/static_batching.h"
#include "platform/camera.h"
#include "tests/game/world/world_fixture.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

using StaticBatchingTest = WorldTest;

// The renderers the view draws (not those that only cast into the shadow map).
int ShownRenderers() {
    int n = 0;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) n += r->isActiveAndEnabled() && !r->shadowsOnly ? 1 : 0;
    return n;
}

TEST_F(StaticBatchingTest, AStreetOfBuildingsIsAFewMeshesPerCell) {
    StaticBatching* batching = nullptr;
    LoadSceneNow("Street", [&] {
        GameObject* root = GameObject::Create("Scenery");
        batching = root->AddComponent<StaticBatching>();
        batching->cellSize = 100;
        for (int i = 0; i < 16; ++i) {
            GameObject* house = GameObject::Create("House" + std::to_string(i), &root->transform());
            house->transform().localPosition = {static_cast<float>(i % 4) * 24 + 12, 0, static_cast<float>(i / 4) * 20 + 10};
            house->AddComponent<Building>()->facade = i % 2 ? "brick" : "concrete";
        }
    });
    Frames(2);
    // In the one cell: the brick walls, the concrete walls with every roof (one material),
    // the panes and the frames near, and the two kinds of plain box far; and for each level
    // one mesh of all that casts, for the shadow map.
    EXPECT_EQ(batching->mergedRenderers(), 16 * 5);
    EXPECT_EQ(batching->batches(), 4 + 2 + 2);
    EXPECT_EQ(ShownRenderers(), 4) << "the near level, with no camera to be far from";
    int casters = 0;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        if (r->shadowsOnly) ++casters;
        EXPECT_EQ(r->castShadows, r->shadowsOnly) << "only the caster mesh casts: " << r->gameObject().name;
    }
    EXPECT_EQ(casters, 1);
    EXPECT_NEAR(GroundAt(12, 10), 4 * 3.2f, 0.01f) << "the colliders are where they were";
}

TEST_F(StaticBatchingTest, WhatMovesOrFallsStaysApart) {
    ASSERT_TRUE(Load("Structures").empty());
    Frames(2);
    const int separate = ShownRenderers();
    ASSERT_TRUE(Load("BatchedStructures").empty());
    Frames(2);
    auto* batching = test::Find<StaticBatching>("Scenery");
    ASSERT_TRUE(batching);
    EXPECT_GT(batching->mergedRenderers(), 35);
    EXPECT_LT(ShownRenderers(), separate) << separate << " drawn apart";

    // The turning jib and the loose containers are drawn by their own renderers still.
    for (const char* path : {"Scenery/Crane/Jib/Jibs", "Scenery/LooseContainers/Container0"}) {
        auto* r = test::Find<MeshRenderer>(path);
        ASSERT_TRUE(r) << path;
        EXPECT_TRUE(r->isActiveAndEnabled()) << path;
    }
    EXPECT_FALSE(test::Find<MeshRenderer>("Scenery/Crane/Mast")->enabled()) << "the mast stands still";
    EXPECT_FALSE(test::Find<MeshRenderer>("Scenery/GlassTower/Walls")->enabled());
    float jib = GameObject::FindByPath("Scenery/Crane/Jib")->transform().rotation().eulerAngles().y;
    Frames(30);
    EXPECT_NE(GameObject::FindByPath("Scenery/Crane/Jib")->transform().rotation().eulerAngles().y, jib);
}

TEST_F(StaticBatchingTest, EachCellShowsItsDetailNearAndItsStandInsFarAway) {
    ASSERT_TRUE(Load("BatchedStructures").empty());
    Frames(2);
    auto* batching = test::Find<StaticBatching>("Scenery");
    EXPECT_GT(batching->detailedCells(), 0) << "the camera stands among the pieces";
    Camera::main()->transform().localPosition = {0, 50, -2500};
    Frames(1);
    EXPECT_EQ(batching->detailedCells(), 0);
    Camera::main()->transform().localPosition = {0, 12, -40};
    Frames(1);
    EXPECT_GT(batching->detailedCells(), 0);
}

}  // namespace
}  // namespace crumple::test
