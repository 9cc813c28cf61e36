// The world's structures in the window: the fixture scene of ramps, container stacks and
// buildings seen from a few places, each piece in its surfaces, and the far detail levels
// taking over from afar. CRUMPLE_RENDER_SHOTS keeps the pictures.
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine/scene_files.h"
#include "game/scenes/game_scenes.h"
#include "game/vehicle/lod_group.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

class WorldStructures : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        Assets::Clear();
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
        GameScenes::RegisterComponentClasses();
        ASSERT_TRUE(SceneFiles::RegisterAll().empty());
        Open("Structures");
    }
    static void Open(const char* scene) {
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Frames(2);
    }
    void TearDown() override {
        SceneFiles::ForgetFiles();
        Assets::Clear();
        RenderTest::TearDown();
    }
    static std::shared_ptr<Texture> From(const std::string& name, Vector3 eye, Vector3 target) {
        Transform& cam = Camera::main()->transform();
        cam.localPosition = eye;
        cam.LookAt(target);
        Frames(1);  // detail levels follow the camera
        return Shot(name);
    }
};

TEST_F(WorldStructures, EachPieceShowsInItsSurfaces) {
    auto ramps = From("structures_ramps", {-4, 6, -16}, {-6, 1, 6});
    auto stacks = From("structures_containers", {10, 8, -14}, {28, 3, 10});
    auto houses = From("structures_buildings", {0, 10, 5}, {0, 12, 45});
    auto wide = From("structures_overview", {0, 40, -70}, {5, 0, 25});
    auto loop = From("structures_loop", {-40, 6, -40}, {-52, 8, -5});
    auto pipes = From("structures_pipe_crane", {40, 8, -25}, {62, 6, 5});
    auto arena = From("structures_bowl", {-30, 25, -60}, {0, 0, -110});
    auto stands = From("structures_stands", {14, 6, -160}, {0, 3, -182});
    auto pipe = From("structures_halfpipe", {48, 7, -42}, {60, 1, -25});
    for (const auto& shot : {ramps, stacks, houses, wide, loop, pipes, arena, stands, pipe}) {
        ASSERT_TRUE(shot);
        // Not a flat field: light and shade and texture give plenty of different pixels.
        EXPECT_GT(EdgeEnergy(*shot), 4e5);
    }
    EXPECT_GT(DifferingPixels(*ramps, *houses), kWidth * kHeight / 3);
}

TEST_F(WorldStructures, FromAfarThePlainStandInsShow) {
    auto far = From("structures_far", {0, 60, -700}, {5, 10, 30});
    ASSERT_TRUE(far);
    auto groups = FindObjectsOfType<LODGroup>();
    EXPECT_GE(groups.size(), 4u);
    for (LODGroup* g : groups) EXPECT_EQ(g->currentLod(), 1) << g->gameObject().name;
    EXPECT_GT(EdgeEnergy(*far), 5e4);
}

// One of each piece shares few materials, so merging saves little here (the renderer already
// merges the loose pieces' small meshes for the frame, and batching adds a shadow caster a
// cell); a street of like buildings is where it pays (the batching scene test). What matters
// here is the picture.
TEST_F(WorldStructures, BatchedSceneryLooksTheSame) {
    const Vector3 eye{-10, 14, -50}, target{5, 4, 20};
    auto apart = From("structures_apart", eye, target);
    int drawsApart = Stats().drawCalls;
    Open("BatchedStructures");
    auto batched = From("structures_batched", eye, target);
    int drawsBatched = Stats().drawCalls;
    ASSERT_TRUE(apart && batched);
    EXPECT_LT(DifferingPixels(*apart, *batched), kWidth * kHeight / 100) << "the same picture";
    EXPECT_LE(drawsBatched, drawsApart + 8);
}

}  // namespace
}  // namespace crumple::test
