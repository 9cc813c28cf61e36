#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace crumple {

namespace {

bool IsMainCamera(const Camera& c) {
    return c.enabled() && c.gameObject().activeInHierarchy() && c.gameObject().CompareTag("MainCamera");
}

// Every enabled camera; few exist, and the renderer asks for the drawing-to-picture ones
// each frame without searching the scene.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

std::vector<Camera*> Camera::TextureCameras() {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras()) {
        if (c->targetTexture && c->gameObject().activeInHierarchy()) out.push_back(c);
    }
    return out;
}

// The last answer holds while that camera stays the enabled main camera; only then is the
// scene searched again (the renderer and every car's detail levels ask each frame).
Camera* Camera::main() {
    static Ref<Camera> last;
    if (Camera* c = last.get(); c && IsMainCamera(*c)) return c;
    last = nullptr;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (!go->activeInHierarchy()) continue;
        for (Camera* c : go->GetComponents<Camera>()) {
            if (c->enabled()) {
                last = c;
                return c;
            }
        }
    }
    return nullptr;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    float x = local.x / (local.z * tanHalf * aspect);
    float y = local.y / (local.z * tanHalf);
    return {0.5f + x * 0.5f, 0.5f + y * 0.5f, local.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    Vector3 local{(viewport.x * 2 - 1) * tanHalf * aspect, (viewport.y * 2 - 1) * tanHalf, 1};
    return {transform().position(), (transform().rotation() * local).normalized()};
}

}  // namespace crumple
