#include "runtime/render/gl/surface_renderer.h"

#include <algorithm>
#include <iterator>

#include "platform/render/material.h"
#include "runtime/render/gl/shaders.h"

namespace crumple::gl {
namespace {

// The shadowed square's half size around the view; near detail matters most.
constexpr float kShadowRadius = 35;
constexpr int kSoftShadowMapSize = 2048;  // from this size on, a softer kernel

constexpr std::size_t kMaxInstances = 8;  // as the shaders' arrays

// The inverse transpose of the upper 3x3, for normals under non-uniform scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    Matrix4x4 n = model.inverse().transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.at(r, c);
}

// Splits the items that pass `take` into groups that one draw can show: the same mesh (and,
// when `sameLook`, the same material and shadow switch), at most kMaxInstances, each group
// in the place of its nearest item in the list.
template <typename Take>
std::vector<std::vector<std::size_t>> Groups(const std::vector<DrawItem>& items, bool sameLook, Take take) {
    std::vector<std::vector<std::size_t>> groups;
    std::vector<bool> placed(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (placed[i] || !take(items[i])) continue;
        std::vector<std::size_t>& group = groups.emplace_back(1, i);
        for (std::size_t j = i + 1; j < items.size() && group.size() < kMaxInstances; ++j) {
            const DrawItem &a = items[i], &b = items[j];
            bool alike = a.mesh == b.mesh && (!sameLook || (a.material == b.material && a.receiveShadows == b.receiveShadows));
            if (!placed[j] && alike && take(b)) {
                group.push_back(j);
                placed[j] = true;
            }
        }
    }
    return groups;
}

}  // namespace

SurfaceRenderer::SurfaceRenderer(RenderStats& stats)
    : stats_(stats),
      meshes_(stats),
      textures_(stats),
      surface_("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment),
      depth_("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
    glGenVertexArrays(1, &skyVao_);
    surface_.Use();
    surface_.Set("uMainTex", 0);
    surface_.Set("uDetailMask", 1);
    surface_.Set("uShadowMap", 2);
}

bool SurfaceRenderer::DrawShadows(const FrameView& view, int mapSize) {
    shadowsThisFrame_ = view.hasSun && view.sunShadows && mapSize > 0;
    if (!shadowsThisFrame_) {
        // A tiny map stays bound, so the shadow sampler always has a depth texture.
        if (shadowMap_.size() == 0) shadowMap_.Resize(1);
        return false;
    }
    shadowMap_.Resize(mapSize);
    pcf_ = mapSize >= kSoftShadowMapSize ? 2 : 1;
    shadowFit_ = FitSunShadow(view.eye, view.forward, view.toSun, kShadowRadius, mapSize);
    shadowMap_.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glDisable(GL_CULL_FACE);
    depth_.Use();
    depth_.Set("uLightMatrix", shadowFit_.lightViewProjection);
    // What lies outside the light's box would not reach the map: no draw for it. Objects
    // outside the camera's view still cast shadows into it, but the frame view culls by the
    // camera; near the edges a shadow may start late. The radius keeps it rare.
    auto casts = [&](const DrawItem& item) {
        return item.castShadows && BoundsInFrustum(shadowFit_.lightViewProjection, item.bounds);
    };
    std::vector<DrawItem> casters;
    for (const std::vector<DrawItem>* items : {&view.opaque, &view.shadowOnly}) {
        std::copy_if(items->begin(), items->end(), std::back_inserter(casters), casts);
    }
    casters = smallCasters_.Merge(casters, true);
    for (const std::vector<std::size_t>& group : Groups(casters, false, [](const DrawItem&) { return true; })) {
        DrawCasters(casters, group);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

void SurfaceRenderer::DrawCasters(const std::vector<DrawItem>& items, const std::vector<std::size_t>& group) {
    const GpuMesh* gpu = meshes_.Get(items[group[0]].meshOwner);
    if (!gpu) return;
    std::vector<float> models;
    for (std::size_t i : group) models.insert(models.end(), items[i].model.m.begin(), items[i].model.m.end());
    glUniformMatrix4fv(depth_.Location("uModels"), static_cast<GLsizei>(group.size()), GL_FALSE, models.data());
    glBindVertexArray(gpu->vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(group.size()));
    ++stats_.drawCalls;
}

void SurfaceRenderer::DrawSky(const FrameView& view) {
    const RenderSettings& env = view.environment;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProjection", view.viewProjection.inverse());
    sky_.Set("uEye", view.eye);
    sky_.SetLinearRgb("uTop", env.skyTop);
    sky_.SetLinearRgb("uHorizon", env.skyHorizon);
    sky_.SetLinearRgb("uGround", env.skyGround);
    sky_.Set("uToSun", view.toSun);
    sky_.SetLinearRgb("uSunColor", view.sunColor, view.sunIntensity);
    sky_.Set("uHasSun", view.hasSun ? 1 : 0);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

void SurfaceRenderer::SetFrameUniforms(const FrameView& view) {
    const RenderSettings& env = view.environment;
    Program& p = surface_;
    p.Set("uViewProjection", view.viewProjection);
    p.Set("uEye", view.eye);
    p.Set("uToSun", view.toSun);
    p.SetLinearRgb("uSunColor", view.sunColor, view.hasSun ? view.sunIntensity : 0.0f);
    p.SetLinearRgb("uAmbientSky", env.ambientSky);
    p.SetLinearRgb("uAmbientGround", env.ambientGround);
    p.Set("uFog", env.fog ? 1 : 0);
    p.SetLinearRgb("uFogColor", env.fogColor);
    p.Set("uFogStart", env.fogStartDistance);
    p.Set("uFogEnd", env.fogEndDistance);
    p.Set("uShadowMatrix", shadowFit_.shadowMatrix);
    p.Set("uShadowTexel", shadowMap_.size() > 0 ? 1.0f / static_cast<float>(shadowMap_.size()) : 0.0f);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.depth());
    int lamps = static_cast<int>(view.lamps.size());
    p.Set("uLampCount", lamps);
    for (int i = 0; i < lamps; ++i) {
        const LampView& l = view.lamps[static_cast<std::size_t>(i)];
        std::string at = "[" + std::to_string(i) + "]";
        p.Set(("uLampPosition" + at).c_str(), l.position);
        p.Set(("uLampDirection" + at).c_str(), l.direction);
        p.SetLinearRgb(("uLampColor" + at).c_str(), l.color, l.intensity);
        p.Set(("uLampRange" + at).c_str(), l.range);
        p.Set(("uLampCos" + at).c_str(), l.cosHalfAngle);
    }
}

void SurfaceRenderer::DrawGroup(const std::vector<DrawItem>& items, const std::vector<std::size_t>& group) {
    const DrawItem& first = items[group[0]];
    const GpuMesh* gpu = meshes_.Get(first.meshOwner);
    if (!gpu) return;
    const Material& m = *first.material;
    Program& p = surface_;
    std::vector<float> models, normals(group.size() * 9);
    for (std::size_t k = 0; k < group.size(); ++k) {
        const Matrix4x4& model = items[group[k]].model;
        models.insert(models.end(), model.m.begin(), model.m.end());
        NormalMatrix(model, &normals[k * 9]);
    }
    const auto count = static_cast<GLsizei>(group.size());
    glUniformMatrix4fv(p.Location("uModels"), count, GL_FALSE, models.data());
    glUniformMatrix3fv(p.Location("uNormalMatrices"), count, GL_FALSE, normals.data());
    p.SetLinearRgba("uColor", m.color);
    p.SetLinearRgb("uEmission", m.emission);
    p.Set("uSmoothness", m.smoothness);
    p.Set("uUnlit", m.shading == Material::Shading::Unlit ? 1 : 0);
    p.Set("uFlat", m.flatShading ? 1 : 0);
    p.Set("uTexScale", m.textureScale);
    p.Set("uShadows", shadowsThisFrame_ && first.receiveShadows ? pcf_ : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.GetTexture("_MainTex"), true));
    auto mask = m.GetTexture("_DetailMask");
    p.Set("uHasDetail", mask ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask ? textures_.Get(mask, false) : textures_.white());
    p.SetLinearRgb("uScratchColor", m.scratchColor);
    glBindVertexArray(gpu->vao);
    // Generic attribute values stand in for arrays a mesh does not have.
    if (!gpu->hasNormals) glVertexAttrib3f(1, 0, 0, 0);
    if (!gpu->hasUv) glVertexAttrib2f(2, 0, 0);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.meshesDrawn += static_cast<int>(group.size());
}

void SurfaceRenderer::DrawMeshes(const FrameView& view, bool transparent) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Game meshes wind so that Cross(b - a, c - a) points out; the view flips handedness.
    glFrontFace(GL_CW);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    surface_.Use();
    SetFrameUniforms(view);
    const std::vector<DrawItem>& items = transparent ? view.transparent : view.opaque;
    if (transparent) {
        // Back to front, one by one: grouping would break the order blending needs.
        for (std::size_t i = 0; i < items.size(); ++i) DrawGroup(items, {i});
    } else {
        std::vector<DrawItem> merged = smallInView_.Merge(items, false);
        for (const std::vector<std::size_t>& group : Groups(merged, true, [](const DrawItem&) { return true; })) {
            DrawGroup(merged, group);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SurfaceRenderer::EndFrame() {
    meshes_.Sweep();
    textures_.Sweep();
}

}  // namespace crumple::gl
