#include "runtime/render/shadow_fit.h"

#include <cmath>

namespace crumple {
namespace {

// How far the shadow volume reaches towards and away from the sun from its centre.
constexpr float kDepthReach = 200;

}  // namespace

ShadowFit FitSunShadow(Vector3 eye, Vector3 forward, Vector3 toSun, float radius, int mapSize) {
    ShadowFit fit;
    Vector3 flatForward{forward.x, 0, forward.z};
    flatForward = flatForward.sqrMagnitude() > 1e-6f ? flatForward.normalized() : Vector3::forward();
    // Most of the square lies ahead of the camera, where the eye looks.
    Vector3 centre = eye + flatForward * (radius * 0.6f);

    Vector3 up = std::fabs(toSun.y) > 0.99f ? Vector3::forward() : Vector3::up();
    Quaternion rotation = Quaternion::LookRotation(-toSun, up);
    Matrix4x4 view = Matrix4x4::View({0, 0, 0}, rotation);
    fit.texelWorld = 2 * radius / static_cast<float>(mapSize > 0 ? mapSize : 1);
    Vector3 c = view.MultiplyPoint3x4(centre);
    c.x = std::floor(c.x / fit.texelWorld) * fit.texelWorld;
    c.y = std::floor(c.y / fit.texelWorld) * fit.texelWorld;
    fit.centre = view.inverse().MultiplyPoint3x4(c);

    Matrix4x4 projection =
        Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, -c.z - kDepthReach, -c.z + kDepthReach);
    fit.lightViewProjection = projection * view;
    Matrix4x4 toUnit = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    fit.shadowMatrix = toUnit * fit.lightViewProjection;
    return fit;
}

}  // namespace crumple
