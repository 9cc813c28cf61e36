// The main view: sky, ground and a painted box car; dents re-upload and show; quality
// levels change the render size.
#include "tests/window/box_scene.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

using SceneRender = RenderTest;

TEST_F(SceneRender, ShowsSkyAtTheTopGroundBelowAndTheCarInItsPaint) {
    BoxScene scene = BuildBoxScene(1);
    auto shot = Shot("scene_one_car");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), kWidth);
    ASSERT_EQ(shot->height(), kHeight);

    // The top rows are sky, the bottom rows are not (ground).
    EXPECT_GT(CountPixels(*shot, IsSkyBlue, 0, 0, kWidth, 20), kWidth * 20 * 9 / 10);
    EXPECT_EQ(CountPixels(*shot, IsSkyBlue, 0, kHeight - 20, kWidth, kHeight), 0);

    // The paint shows where the camera projects the car's body.
    Vector3 p = scene.camera->GetComponent<Camera>()->WorldToViewportPoint(scene.cars[0].body->transform().position());
    int cx = static_cast<int>(p.x * kWidth), cy = kHeight - static_cast<int>(p.y * kHeight);
    ASSERT_TRUE(cx > 40 && cx < kWidth - 40 && cy > 40 && cy < kHeight - 40) << cx << "," << cy;
    int nearCar = CountPixels(*shot, IsPaintRed, cx - 40, cy - 40, cx + 40, cy + 40);
    EXPECT_GT(nearCar, 400);
    EXPECT_EQ(CountPixels(*shot, IsPaintRed), CountPixels(*shot, IsPaintRed, cx - 160, cy - 120, cx + 160, cy + 120))
        << "paint shows only around the car";
}

TEST_F(SceneRender, MovedVerticesRewriteTheDynamicBufferAndChangeThePicture) {
    BoxScene scene = BuildBoxScene(1);
    Mesh& body = *scene.cars[0].bodyMesh;
    body.MarkDynamic();
    auto before = Shot("dent_before");
    long uploads = Stats().meshUploads, updates = Stats().vertexUpdates;

    // A dent: the top of the body's front half pushed far down.
    for (Vector3& v : body.vertices) {
        if (v.y > 0 && v.z > 0) v.y -= 0.5f;
    }
    body.RecalculateNormals();
    body.RecalculateBounds();
    auto after = Shot("dent_after");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(Stats().vertexUpdates, updates + 1);
    EXPECT_EQ(Stats().meshUploads, uploads) << "a dynamic mesh of the same shape is rewritten in place";
    EXPECT_GT(DifferingPixels(*before, *after), 300);

    // An unchanged mesh is not touched again.
    Shot("dent_again");
    EXPECT_EQ(Stats().vertexUpdates, updates + 1);
    EXPECT_EQ(Stats().meshUploads, uploads);

    // A static mesh that changes is uploaded anew.
    Mesh& cabin = *scene.cars[0].root->transform().Find("Cabin")->gameObject().GetComponent<MeshFilter>()->sharedMesh;
    for (Vector3& v : cabin.vertices) v.y += 0.3f;
    cabin.MarkChanged();
    Shot("cabin_raised");
    EXPECT_EQ(Stats().meshUploads, uploads + 1);
}

TEST_F(SceneRender, LowQualityRendersAtSixTenthsAndWithoutShadows) {
    BuildBoxScene(1);
    Quality::Apply(2);
    auto high = Shot("quality_high");
    EXPECT_EQ(Stats().sceneWidth, kWidth);
    EXPECT_EQ(Stats().sceneHeight, kHeight);
    EXPECT_EQ(Stats().shadowMapSize, 2048);

    Quality::Apply(0);
    auto low = Shot("quality_low");
    EXPECT_EQ(Stats().sceneWidth, static_cast<int>(kWidth * 0.6f));
    EXPECT_EQ(Stats().sceneHeight, static_cast<int>(kHeight * 0.6f));
    EXPECT_EQ(Stats().shadowMapSize, 0);
    ASSERT_TRUE(high && low);
    // The picture is still the whole screen, scaled up: softer, but the same scene.
    EXPECT_EQ(low->width(), kWidth);
    EXPECT_LT(EdgeEnergy(*low), EdgeEnergy(*high));
    EXPECT_GT(CountPixels(*low, IsPaintRed), CountPixels(*high, IsPaintRed) / 2);
}

// A caster far out in the view is drawn in the view but not into the sun's shadow map, which
// only covers the ground round the camera; one beside the cars is drawn into both.
TEST_F(SceneRender, OnlyCastersInTheLightsBoxAreDrawnIntoTheShadowMap) {
    BoxScene scene = BuildBoxScene(1);
    Shot("shadow_casters_before");
    const int before = Stats().drawCalls;
    Vector3 ahead = scene.camera->transform().forward();
    ahead.y = 0;
    auto block = MakeMaterial("Block", {0.5f, 0.5f, 0.55f, 1});
    // Dented (dynamic) meshes are drawn by themselves, so each block is a draw of its own.
    auto box = [](Vector3 size) {
        auto mesh = PrimitiveMeshes::Box(size);
        mesh->MarkDynamic();
        return mesh;
    };
    MakeMeshObject("FarBlock", box({8, 8, 8}), block, nullptr, scene.camera->transform().position() + ahead.normalized() * 250);
    Shot("shadow_casters_far");
    EXPECT_EQ(Stats().drawCalls, before + 1) << "the view only";
    MakeMeshObject("NearBlock", box({1, 1, 1}), block, nullptr, {3, 0.5f, 2});
    Shot("shadow_casters_near");
    EXPECT_EQ(Stats().drawCalls, before + 3) << "and the near one in the view and the shadow map";
}

// A renderer that only casts is drawn into the shadow map and nowhere else: its shadow shows
// on the ground, it does not.
TEST_F(SceneRender, AShadowsOnlyCasterShowsItsShadowAndNotItself) {
    BuildBoxScene(1);
    auto before = Shot("shadow_only_before");
    const int draws = Stats().drawCalls;
    auto magenta = MakeMaterial("Magenta", {1, 0, 1, 1});
    auto mesh = PrimitiveMeshes::Box({1.5f, 3, 1.5f});
    mesh->MarkDynamic();  // drawn by itself, not merged with the car's small meshes
    GameObject* block = MakeMeshObject("Block", mesh, magenta, nullptr, {3, 1.5f, 2});
    auto seen = Shot("shadow_only_seen");
    auto isMagenta = [](Rgb c) { return c.r > 150 && c.b > 150 && c.g < 90; };
    ASSERT_TRUE(before && seen);
    EXPECT_GT(CountPixels(*seen, isMagenta), 100) << "drawn as usual, the block shows";

    block->GetComponent<MeshRenderer>()->shadowsOnly = true;
    auto cast = Shot("shadow_only_cast");
    ASSERT_TRUE(cast);
    EXPECT_EQ(CountPixels(*cast, isMagenta), 0);
    EXPECT_GT(DifferingPixels(*before, *cast), 200) << "its shadow falls on the ground and the car";
    EXPECT_EQ(Stats().drawCalls, draws + 1) << "the shadow map only";
}

// Copies of one mesh in one material (a car's tyres, a row of posts) are drawn together, up
// to eight in a draw, and the picture is what drawing them one by one gives.
TEST_F(SceneRender, CopiesOfAMeshInOneMaterialShareADraw) {
    BuildBoxScene(1);
    auto paint = MakeMaterial("Post", {0.9f, 0.8f, 0.1f, 1});
    std::vector<GameObject*> posts;
    auto post = [] {
        auto mesh = PrimitiveMeshes::Box({0.3f, 1.2f, 0.3f});
        mesh->MarkDynamic();  // small meshes would otherwise be merged for the frame
        return mesh;
    };
    for (int i = 0; i < 9; ++i) {
        posts.push_back(MakeMeshObject("Post", post(), paint, nullptr, {-4.0f + static_cast<float>(i), 0.6f, 3}));
    }
    auto apart = Shot("copies_apart");
    const int drawsApart = Stats().drawCalls;
    auto shared = post();
    for (GameObject* post : posts) post->GetComponent<MeshFilter>()->sharedMesh = shared;
    auto together = Shot("copies_together");
    ASSERT_TRUE(apart && together);
    EXPECT_EQ(DifferingPixels(*apart, *together, 8), 0);
    // Nine drawn apart in the view and the shadow map; together, eight and one in each.
    EXPECT_EQ(Stats().drawCalls, drawsApart - 2 * 7);
}

// Small meshes that have no copy to go with (posts each in its own size) are merged for the
// frame, one draw a look in the view and one in the shadow map, and the picture is what drawing
// them one by one gives.
TEST_F(SceneRender, SmallMeshesWithoutCopiesShareADrawPerLook) {
    BuildBoxScene(1);
    auto yellow = MakeMaterial("Post", {0.9f, 0.8f, 0.1f, 1}), blue = MakeMaterial("Sign", {0.1f, 0.3f, 0.9f, 1});
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int i = 0; i < 10; ++i) {
        meshes.push_back(PrimitiveMeshes::Box({0.3f, 1.0f + 0.05f * static_cast<float>(i), 0.3f}));
        MakeMeshObject("Post", meshes.back(), i % 2 ? yellow : blue, nullptr, {-4.5f + static_cast<float>(i), 0.6f, 3});
    }
    auto merged = Shot("small_merged");
    const int drawsMerged = Stats().drawCalls;
    for (auto& mesh : meshes) mesh->MarkDynamic();  // each drawn by itself
    auto apart = Shot("small_apart");
    ASSERT_TRUE(merged && apart);
    EXPECT_EQ(DifferingPixels(*merged, *apart, 8), 0);
    // Ten apart in the view and the shadow map; merged, two in the view and the posts' casters
    // in one with the car's small meshes.
    EXPECT_LE(drawsMerged, Stats().drawCalls - 2 * 10 + 3) << Stats().drawCalls << " apart";
}

}  // namespace
}  // namespace crumple::test
