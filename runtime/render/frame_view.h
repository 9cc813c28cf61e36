#pragma once
// What one camera sees this frame, gathered from the scene without any graphics API: the
// matrices, the sun, the nearest lamps, the visible meshes (frustum-culled, opaque ones front
// to back, transparent ones back to front, casters that only cast apart), effects, and the
// environment and grading.
#include <memory>
#include <vector>

#include "platform/bounds.h"
#include "platform/camera.h"
#include "platform/render/matrix.h"
#include "platform/render/post_process.h"
#include "platform/render/render_settings.h"

namespace crumple {

class Material;
class Mesh;
class MeshRenderer;
class ParticleEffect;
class SkidMarks;

struct LampView {
    Vector3 position;
    Vector3 direction;     // spot: where it points; point lights: unused
    Color color;
    float intensity = 1;
    float range = 10;
    float cosHalfAngle = -1;  // spot cone; -1 for a point light (all round)
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    std::shared_ptr<Mesh> meshOwner;  // kept alive for the frame
    const Material* material = nullptr;
    Matrix4x4 model;
    Bounds bounds;  // in the world
    bool castShadows = true;
    bool receiveShadows = true;
    float distance = 0;  // from the eye to the bounds' centre
};

struct FrameView {
    static constexpr int kMaxLamps = 8;

    Matrix4x4 view, projection, viewProjection;
    Vector3 eye, forward;
    float nearPlane = 0.3f, farPlane = 1000, fieldOfView = 60, aspect = 1;

    bool hasSun = false;
    Vector3 toSun{0, 1, 0};  // unit vector towards the sun
    Color sunColor = Color::black();
    float sunIntensity = 0;
    bool sunShadows = false;

    std::vector<LampView> lamps;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<DrawItem> shadowOnly;  // casters drawn into the shadow map alone
    std::vector<const ParticleEffect*> effects;
    std::vector<const SkidMarks*> skidMarks;
    int culled = 0;

    RenderSettings environment;
    ColorGrading grading;
    Vignette vignette;

    static FrameView Build(const Camera& camera, float aspect);
};

// True when the box may be seen through the view-projection matrix (conservative).
bool BoundsInFrustum(const Matrix4x4& viewProjection, const Bounds& bounds);

}  // namespace crumple
