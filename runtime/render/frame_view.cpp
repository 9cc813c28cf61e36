/*
 * Collects what one camera needs for a frame into a FrameView. Build sets the eye, lens and
 * matrices first, because the lamp sorting and the mesh culling read them, then fills the light,
 * mesh and effect lists from the render registry. Disabled objects are skipped throughout. The
 * lists hold raw pointers to materials, effects and skid marks, so a view must be used while those
 * still live.
 */
#include "runtime/render/frame_view.h"

#include <algorithm>
#include <cmath>

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/skid_marks.h"
#include "runtime/render/camera_matrices.h"
#include "runtime/render/render_registry.h"

namespace crumple {
namespace {

// The strongest active directional light becomes the sun, the first one on a tie. Starting at -1
// lets a light of intensity 0 count too.
void FindSun(FrameView& v) {
    float best = -1;
    for (const Light* light : RenderRegistry::Get().lights) {
        if (!light->isActiveAndEnabled() || light->type != Light::Type::Directional) continue;
        if (light->intensity <= best) continue;
        best = light->intensity;
        v.hasSun = true;
        // A light shines along its forward, so the direction towards it is the opposite.
        v.toSun = -light->transform().forward().normalized();
        v.sunColor = light->color;
        v.sunIntensity = light->intensity;
        v.sunShadows = light->shadows;
    }
}

// Needs v.eye set, since the lamps are ordered by their distance from it.
void FindLamps(FrameView& v) {
    for (const Light* light : RenderRegistry::Get().lights) {
        if (!light->isActiveAndEnabled() || light->type == Light::Type::Directional) continue;
        LampView lamp;
        lamp.position = light->transform().position();
        lamp.direction = light->transform().forward().normalized();
        lamp.color = light->color;
        lamp.intensity = light->intensity;
        lamp.range = std::max(light->range, 0.01f);
        // The angle is the full cone: 60 degrees gives cos(30) = 0.866. The clamp keeps the half
        // angle below 90, so a spot's cosine stays positive and apart from the -1 of a point
        // light.
        lamp.cosHalfAngle =
            light->type == Light::Type::Spot ? std::cos(std::clamp(light->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad)
                                             : -1.0f;
        v.lamps.push_back(lamp);
    }
    // The nearest lamps light the view; far ones would hardly show.
    auto byDistance = [&](const LampView& a, const LampView& b) {
        return (a.position - v.eye).sqrMagnitude() < (b.position - v.eye).sqrMagnitude();
    };
    std::sort(v.lamps.begin(), v.lamps.end(), byDistance);
    if (v.lamps.size() > FrameView::kMaxLamps) v.lamps.resize(FrameView::kMaxLamps);
}

// A piece smaller than this share of the view's height where it stands covers a few pixels at
// most (a car's battery, a lamp across the map): it is left out of the frame.
constexpr float kSmallestShownShare = 0.006f;

bool TooSmallToSee(const FrameView& v, const Bounds& b) {
    Vector3 size = b.size();
    float span = std::max({size.x, size.y, size.z});
    float distance = Vector3::Distance(v.eye, b.ClosestPoint(v.eye));
    float viewHeight = 2 * distance * std::tan(v.fieldOfView * 0.5f * kDeg2Rad);
    return span < kSmallestShownShare * viewHeight;
}

void GatherMeshes(FrameView& v, int cullingMask) {
    for (MeshRenderer* r : RenderRegistry::Get().renderers) {
        if (!r->isActiveAndEnabled() || !r->sharedMaterial) continue;
        // The mask has one bit per layer: layer 5 is tested against the value 32. The & 31 keeps
        // the shift within the int.
        if (!(cullingMask & (1 << (r->gameObject().layer & 31)))) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles.empty()) continue;
        const Transform& t = r->transform();
        Matrix4x4 model = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
        Bounds b = MeshRenderer::WorldBounds(filter->sharedMesh->bounds(), model);
        // Culling comes before the DrawItem is built, so rejected meshes cost no copy and count
        // only in culled.
        if (!BoundsInFrustum(v.viewProjection, b) || TooSmallToSee(v, b)) {
            ++v.culled;
            continue;
        }
        DrawItem item;
        item.mesh = filter->sharedMesh.get();
        // Shares ownership, so the raw mesh pointer stays valid even if the filter gets another
        // mesh while the view is in use.
        item.meshOwner = filter->sharedMesh;
        item.material = r->sharedMaterial.get();
        item.model = model;
        item.bounds = b;
        item.castShadows = r->castShadows;
        item.receiveShadows = r->receiveShadows;
        item.distance = Vector3::Distance(b.center, v.eye);
        bool transparent = r->sharedMaterial->shading == Material::Shading::Transparent;
        // A shadows-only renderer that casts no shadow lands in no list at all.
        if (r->shadowsOnly) {
            if (r->castShadows) v.shadowOnly.push_back(std::move(item));
        } else {
            (transparent ? v.transparent : v.opaque).push_back(std::move(item));
        }
    }
    // Near opaque meshes first let the depth test reject what they hide; blended ones need what
    // lies behind them drawn already.
    std::sort(v.opaque.begin(), v.opaque.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    std::sort(v.transparent.begin(), v.transparent.end(), [](auto& a, auto& b) { return a.distance > b.distance; });
}

}  // namespace

// A point is inside when x, y and z in clip space lie between -w and w, which gives the six planes
// as row 3 plus or minus another row. They are not normalised: the radius and the distance carry
// the same scale, so the sign of their sum still holds.
bool BoundsInFrustum(const Matrix4x4& m, const Bounds& b) {
    // Each clip plane as a row combination; the box is outside when all its corners are
    // outside one plane.
    auto row = [&](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vector4 planes[6] = {
        {r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w}, {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},
        {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w}, {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},
        {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w}, {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w},
    };
    Vector3 c = b.center, e = b.extents;
    for (const Vector4& p : planes) {
        // The box's extent along the plane normal, against the centre's signed distance.
        float radius = e.x * std::fabs(p.x) + e.y * std::fabs(p.y) + e.z * std::fabs(p.z);
        float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        // At distance -3 a radius of 2 leaves the box wholly outside; a radius of 4 reaches in and
        // it is kept.
        if (distance + radius < 0) return false;
    }
    return true;
}

FrameView FrameView::Build(const Camera& camera, float aspect) {
    FrameView v;
    const Transform& t = camera.transform();
    v.eye = t.position();
    v.forward = t.forward();
    v.nearPlane = camera.nearClipPlane;
    v.farPlane = camera.farClipPlane;
    v.fieldOfView = camera.fieldOfView;
    v.aspect = aspect;
    v.view = CameraMatrices::View(camera);
    v.projection = CameraMatrices::Projection(camera, aspect);
    v.viewProjection = v.projection * v.view;
    v.environment = RenderSettings::current();
    // Grading comes from a volume on the camera's own object; without an enabled one the defaults
    // stay.
    if (auto* volume = camera.GetComponent<PostProcessVolume>(); volume && volume->enabled()) {
        v.grading = volume->colorGrading;
        v.vignette = volume->vignette;
    }
    FindSun(v);
    FindLamps(v);
    GatherMeshes(v, camera.cullingMask);
    for (const ParticleEffect* e : RenderRegistry::Get().effects) {
        // Effects without particles must stay out: EffectRenderer::Draw reads the first particle
        // of each to sort them.
        if (e->isActiveAndEnabled() && e->particleCount() > 0) v.effects.push_back(e);
    }
    for (const SkidMarks* s : RenderRegistry::Get().skidMarks) {
        if (s->isActiveAndEnabled() && !s->pieces().empty()) v.skidMarks.push_back(s);
    }
    return v;
}

}  // namespace crumple
