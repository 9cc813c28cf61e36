/*
 * Picks the main camera and converts points between the world, the viewport (0 to 1 on each axis)
 * and screen pixels. World points pass through the view matrix, the projection and the divide by
 * w; rays come back through the inverse of the same product. The screen functions wrap the
 * viewport ones, adding the camera's rect.
 */
#include "platform/camera.h"

#include <algorithm>

#include "platform/render/screen.h"
#include "runtime/render/render_registry.h"

namespace crumple {

// An active camera tagged MainCamera wins at once; otherwise the lowest depth does, the first one
// on a tie. Null when none is active.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : RenderRegistry::Get().cameras) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

float Camera::aspect() const {
    float w = static_cast<float>(Screen::width()) * rectWidth;
    float h = static_cast<float>(Screen::height()) * rectHeight;
    return h > 0 ? w / h : 1;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return Matrix4x4::View(t.position(), t.rotation());
}

Matrix4x4 Camera::projectionMatrix() const { return projectionMatrix(aspect()); }

Matrix4x4 Camera::projectionMatrix(float aspectRatio) const {
    return Matrix4x4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4{world.x, world.y, world.z, 1});
    // Keeps the divide finite when w is near zero. The returned z is signed, so it is negative
    // behind the camera.
    float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    float depthAlong = Vector3::Dot(world - transform().position(), transform().forward());
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAlong};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {(rectX + v.x * rectWidth) * sw, (rectY + v.y * rectHeight) * sh, v.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).inverse();
    float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not at the
    // eye.
    Vector3 nearPoint = inverse.MultiplyPoint({x, y, -1});
    Vector3 farPoint = inverse.MultiplyPoint({x, y, 1});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // With rectX 0.5, rectWidth 0.5 and a screen 1280 wide, pixel 960 gives (0.75 - 0.5) / 0.5 =
    // 0.5.
    float vx = rectWidth > 0 ? (screen.x / sw - rectX) / rectWidth : 0;
    float vy = rectHeight > 0 ? (screen.y / sh - rectY) / rectHeight : 0;
    return ViewportPointToRay({vx, vy});
}

}  // namespace crumple
