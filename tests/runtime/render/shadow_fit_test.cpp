// Where the sun's shadow map lies and how it maps the world.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/render/shadow_fit.h"

namespace crumple {
namespace {

const Vector3 kToSun = Vector3{0.35f, 0.8f, -0.5f}.normalized();

TEST(ShadowFit, APointAndItsShadowOnTheGroundShareATexelAndTheShadowIsDeeper) {
    ShadowFit fit = FitSunShadow({5, 3, -8}, Vector3{-0.5f, -0.3f, 0.8f}.normalized(), kToSun, 35, 2048);
    Vector3 roof{0, 1.5f, 0};
    Vector3 shadow = roof - kToSun * (roof.y / kToSun.y);  // along the light, down to y = 0
    Vector3 a = fit.shadowMatrix.MultiplyPoint(roof), b = fit.shadowMatrix.MultiplyPoint(shadow);
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_LT(a.z, b.z) << "the roof is nearer the sun than the ground it shades";
    for (Vector3 p : {a, b}) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.x, 1);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 1);
        EXPECT_GT(p.z, 0);
        EXPECT_LT(p.z, 1);
    }
}

TEST(ShadowFit, TheSquareMovesInWholeTexels) {
    Vector3 forward{0, 0, 1}, point{4, 0, 9};
    ShadowFit a = FitSunShadow({0, 2, 0}, forward, kToSun, 35, 1024);
    ShadowFit b = FitSunShadow({0.001f, 2, 0.001f}, forward, kToSun, 35, 1024);
    ShadowFit far = FitSunShadow({3, 2, 0}, forward, kToSun, 35, 1024);
    EXPECT_FLOAT_EQ(a.texelWorld, 70.0f / 1024);
    Vector3 pa = a.shadowMatrix.MultiplyPoint(point), pb = b.shadowMatrix.MultiplyPoint(point);
    EXPECT_FLOAT_EQ(pa.x, pb.x) << "a tiny move keeps the map still";
    EXPECT_FLOAT_EQ(pa.y, pb.y);
    // A move of many texels shifts the map by a whole number of texels.
    Vector3 pf = far.shadowMatrix.MultiplyPoint(point);
    float texels = (pf.x - pa.x) * 1024;
    EXPECT_GT(std::fabs(texels), 10);
    EXPECT_NEAR(texels, std::round(texels), 1e-2);
}

}  // namespace
}  // namespace crumple
