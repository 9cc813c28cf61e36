// What the renderer takes from the scene for one camera: culling, the sun, the lamps, the
// order of drawing, layers and post-processing.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/render.h"
#include "runtime/render/frame_view.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

// A scene with one camera, left unplaced at the origin and looking along +z, so a box's z is its
// depth. Tests add boxes and lights, then take a FrameView and inspect its lists.
class FrameViewTest : public test::EngineTest {
protected:
    FrameViewTest() {
        GameObject* go = GameObject::Create("Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
    }
    // Each box gets a material of its own, so its shading does not affect the others. The renderer
    // is returned for tests that disable, scale or hide the box.
    MeshRenderer* Box(Vector3 at, Material::Shading shading = Material::Shading::Lit) {
        GameObject* go = GameObject::Create("Box");
        go->transform().localPosition = at;
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box({1, 1, 1});
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::make_shared<Material>();
        r->sharedMaterial->shading = shading;
        return r;
    }
    Light* MakeLight(Light::Type type, Vector3 at, float intensity = 1) {
        GameObject* go = GameObject::Create("Light");
        go->transform().localPosition = at;
        Light* l = go->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        return l;
    }
    // Builds a new view on each call, so a change to the scene shows up only in views taken after
    // it.
    FrameView View() { return FrameView::Build(*camera, 16.0f / 9); }
    Camera* camera = nullptr;
};

// The far box is created before the near one, so the expected order can only come from sorting.
// Near first lets the depth test reject hidden pixels early.
TEST_F(FrameViewTest, MeshesOutsideTheViewAreCulledAndOpaqueOnesComeNearFirst) {
    Box({0, 0, 30});
    Box({0, 0, 5});
    Box({0, 0, -5});     // behind the camera
    Box({200, 0, 10});   // far off to the side
    Box({0, 0, 2000});   // beyond the far plane
    FrameView v = View();
    ASSERT_EQ(v.opaque.size(), 2u);
    EXPECT_EQ(v.culled, 3);
    EXPECT_LT(v.opaque[0].distance, v.opaque[1].distance);
}

// What counts is size relative to distance: 0.1 at 3 (0.033), 1 at 40 (0.025) and 20 at 300
// (0.067) are shown, while 0.1 at 40 (0.0025) and 1 at 300 (0.0033) are dropped. The limit may
// move between 0.0033 and 0.025 without breaking these cases.
TEST_F(FrameViewTest, PiecesOfAFewPixelsAreLeftOutWhereTheyStand) {
    struct Case {
        float size, distance;
        bool shown;
    } cases[] = {
        {0.1f, 3, true},    // a small part close up
        {0.1f, 40, false},  // the same part across the street: a pixel or two
        {1, 40, true},      // a car-sized piece there
        {1, 300, false},
        {20, 300, true},    // a building far off
    };
    for (const Case& c : cases) {
        MeshRenderer* r = Box({0, 0, c.distance});
        r->transform().localScale = Vector3::one() * c.size;
        EXPECT_EQ(View().opaque.size(), c.shown ? 1u : 0u) << c.size << " m at " << c.distance << " m";
        // Hidden again so that the next case counts its own box alone.
        r->gameObject().SetActive(false);
    }
}

// Blending needs what lies behind to be drawn already, hence far first. The near box is created
// first, so creation order would fail, and the opaque box between them goes to its own list.
TEST_F(FrameViewTest, TransparentMeshesComeFarFirstAfterTheOpaqueOnes) {
    Box({0, 0, 10}, Material::Shading::Transparent);
    Box({0, 0, 20}, Material::Shading::Transparent);
    Box({0, 0, 15});
    FrameView v = View();
    ASSERT_EQ(v.transparent.size(), 2u);
    EXPECT_EQ(v.opaque.size(), 1u);
    EXPECT_GT(v.transparent[0].distance, v.transparent[1].distance);
}

TEST_F(FrameViewTest, DisabledRenderersHiddenObjectsAndMaskedLayersAreNotDrawn) {
    Box({0, 0, 5})->setEnabled(false);
    Box({0, 0, 6})->gameObject().SetActive(false);
    Box({0, 0, 7})->gameObject().layer = 5;
    Box({0, 0, 8});
    // Bit n of the mask admits layer n. Clearing bit 5 alone drops the box at z = 7 and leaves the
    // one at z = 8.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(View().opaque.size(), 1u);
}

TEST_F(FrameViewTest, TheSunIsTheBrightestDirectionalLight) {
    // Created first, so choosing the first directional light found would pick the wrong one.
    Light* dim = MakeLight(Light::Type::Directional, {});
    dim->intensity = 0.3f;
    Light* sun = MakeLight(Light::Type::Directional, {}, 1.2f);
    sun->transform().localRotation = Quaternion::Euler(90, 0, 0);  // straight down
    FrameView v = View();
    ASSERT_TRUE(v.hasSun);
    // toSun points towards the light, opposite to the way it shines: straight down gives +y.
    EXPECT_NEAR(v.toSun.y, 1, 1e-5);
    EXPECT_FLOAT_EQ(v.sunIntensity, 1.2f);
    sun->setEnabled(false);
    // With the brightest one disabled, the next brightest takes over as the sun.
    EXPECT_FLOAT_EQ(View().sunIntensity, 0.3f);
}

TEST_F(FrameViewTest, OnlyTheEightNearestLampsLight) {
    // The spots stand at z = 12 down to 1, farthest created first. With the point light at 0.5 the
    // eight nearest are 0.5 and 1 to 7, which is why the last lamp kept is at z = 7.
    for (int i = 0; i < 12; ++i) MakeLight(Light::Type::Spot, {0, 0, static_cast<float>(12 - i)});
    MakeLight(Light::Type::Point, {0, 0, 0.5f});
    FrameView v = View();
    ASSERT_EQ(v.lamps.size(), 8u);
    // A cosine of -1 is a half angle of 180 degrees, so a point light is a cone that takes in
    // every direction.
    EXPECT_FLOAT_EQ(v.lamps[0].cosHalfAngle, -1) << "the nearest is the point light";
    EXPECT_FLOAT_EQ(v.lamps[7].position.z, 7);
    EXPECT_NEAR(v.lamps[1].cosHalfAngle, std::cos(22.5f * kDeg2Rad), 1e-5);
}

TEST_F(FrameViewTest, TheCamerasPostProcessVolumeGradesThePicture) {
    EXPECT_FLOAT_EQ(View().grading.saturation, 0);
    auto* volume = camera->gameObject().AddComponent<PostProcessVolume>();
    volume->colorGrading.saturation = -100;
    volume->vignette.enabled = false;
    FrameView v = View();
    EXPECT_FLOAT_EQ(v.grading.saturation, -100);
    EXPECT_FALSE(v.vignette.enabled);
}

// The first centre lies short of the near plane at 1, so testing centres alone would drop a box
// that is partly visible. Only a box wholly outside may go.
TEST(BoundsInFrustum, ABoxStraddlingAPlaneIsKept) {
    Matrix4x4 vp = Matrix4x4::Perspective(60, 1, 1, 100) * Matrix4x4::View({}, Quaternion::identity());
    EXPECT_TRUE(BoundsInFrustum(vp, {{0, 0, 0.5f}, {1, 1, 1}})) << "crosses the near plane";
    EXPECT_FALSE(BoundsInFrustum(vp, {{0, 0, -3}, {1, 1, 1}}));
    EXPECT_TRUE(BoundsInFrustum(vp, {{0, 0, 100}, {1, 1, 1}})) << "crosses the far plane";
}

}  // namespace
}  // namespace crumple
