// The matrices the renderer builds for a camera, checked against the camera's own view
// mapping and against what OpenGL's clip space expects.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "runtime/render/camera_matrices.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

// The tolerance is absolute and applies to each axis separately, not to the distance between the
// points.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Matrix4x4, TrsTimesItsInverseIsTheIdentityAndPointsGoThereAndBack) {
    // Uneven scale together with a turn about all three axes means the inverse cannot be had by
    // transposing the rotation; scale and translation must be undone too.
    Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 130, -40), {2, 0.5f, 3});
    Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.at(r, c), r == c ? 1 : 0, 1e-5);
    Vector3 p{0.3f, 4, -7};
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    // A zero scale on x flattens space, and no inverse can bring that axis back. The result is
    // compared exactly, since the fallback involves no arithmetic.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse().m, Matrix4x4::identity().m) << "singular gives the identity";
}

TEST(Matrix4x4, PerspectiveMapsTheNearAndFarPlanesToTheEdgesOfClipSpace) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9, 0.5f, 200);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1, 1e-4);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -200}).z, 1, 1e-3);
    // The top edge of the view at distance d is d * tan(30 degrees) up.
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * kDeg2Rad), -10}).y, 1, 1e-4);
}

using CameraMatricesTest = test::EngineTest;

TEST_F(CameraMatricesTest, TheyAgreeWithTheCamerasViewportMappingAndRays) {
    GameObject* go = GameObject::Create("Camera");
    go->transform().localPosition = {3, 2, -6};
    go->transform().LookAt({0, 1, 2});
    Camera* camera = go->AddComponent<Camera>();
    camera->fieldOfView = 55;
    camera->aspect = 1.6f;
    // The right-hand matrix acts first: world to view space, then view to clip space.
    Matrix4x4 vp = CameraMatrices::Projection(*camera, camera->aspect) * CameraMatrices::View(*camera);

    struct Case {
        const char* what;
        Vector3 world;
    };
    for (Case c : {Case{"the looked-at point", {0, 1, 2}}, Case{"off to one side", {-4, 3, 5}},
                   Case{"near the camera", {2.5f, 2.2f, -5}}}) {
        SCOPED_TRACE(c.what);
        Vector3 ndc = vp.MultiplyPoint(c.world);
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        // Clip space runs from -1 to 1 and the viewport from 0 to 1, so -1 becomes 0, 0 becomes
        // 0.5 and 1 becomes 1.
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4);
        // Looking along the ray through that viewport point reaches the same spot.
        Ray ray = camera->ViewportPointToRay({viewport.x, viewport.y});
        // The distance is measured from the ray's own origin, so the check holds wherever on the
        // line of sight the ray starts.
        Vector3 along = ray.GetPoint(Vector3::Distance(ray.origin, c.world));
        ExpectNear(along, c.world, 1e-3f);
    }
    Vector3 centre = vp.MultiplyPoint({0, 1, 2});
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    EXPECT_LT(CameraMatrices::View(*camera).MultiplyPoint3x4({0, 1, 2}).z, 0) << "in front is -z in view space";
}

}  // namespace
}  // namespace crumple
