/*
 * Draws skid marks and particles from one vertex buffer that is refilled on each draw. Draw
 * appends the marks first and the effects after them, uploads the whole list once and issues up to
 * two draw calls split at the end of the marks. The order within the buffer is the blending order,
 * so it must survive any change here. The caller has to bind the target and draw the solid world
 * beforehand, since the quads test against its depth.
 */
#include "runtime/render/gl/effect_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/particles.h"
#include "runtime/render/gl/shaders.h"

namespace crumple::gl {

EffectRenderer::EffectRenderer(RenderStats& stats)
    : stats_(stats), program_("effects", shaders::kEffectVertex, shaders::kEffectFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The buffer must be bound before the attributes are set: each glVertexAttribPointer call
    // records the current one in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    auto attribute = [](GLuint index, int components, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(EffectVertex, position));
    attribute(1, 2, offsetof(EffectVertex, uv));
    attribute(2, 4, offsetof(EffectVertex, color));
    attribute(3, 2, offsetof(EffectVertex, glow));  // glow and shape are neighbours
    glBindVertexArray(0);
}

EffectRenderer::~EffectRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Leaves the vertex buffer bound and overwrites it from the start, so only the latest upload can
// be drawn.
void EffectRenderer::Upload(const std::vector<EffectVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    std::size_t bytes = vertices.size() * sizeof(EffectVertex);
    if (bytes > capacity_) {
        // At least doubles, so a slowly growing effect does not reallocate each frame: from 1000
        // bytes, a need of 1200 gives 2000 and a need of 3000 gives 3000.
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void EffectRenderer::Draw(const FrameView& view) {
    if (view.effects.empty() && view.skidMarks.empty()) return;
    vertices_.clear();
    for (const SkidMarks* marks : view.skidMarks) AppendSkidMarks(*marks, vertices_);
    std::size_t skidVertices = vertices_.size();

    // Effects farthest first, so nearer smoke covers farther fire.
    std::vector<const ParticleEffect*> effects = view.effects;
    // An effect's place is judged by its first particle alone, so the list must hold no empty
    // effects; FrameView::Build sees to that.
    auto distance = [&](const ParticleEffect* e) { return (e->particles().front().position - view.eye).sqrMagnitude(); };
    std::sort(effects.begin(), effects.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
    // The inverse view matrix carries the camera's right and up axes into the world, where the
    // quads are built.
    Matrix4x4 cameraToWorld = view.view.inverse();
    BillboardBasis basis{view.eye, cameraToWorld.MultiplyVector(Vector3::right()).normalized(),
                         cameraToWorld.MultiplyVector(Vector3::up()).normalized()};
    for (const ParticleEffect* e : effects) AppendParticles(*e, basis, vertices_);
    if (vertices_.empty()) return;
    Upload(vertices_);

    const RenderSettings& env = view.environment;
    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    program_.Set("uEye", view.eye);
    program_.Set("uFog", env.fog ? 1 : 0);
    program_.SetLinearRgb("uFogColor", env.fogColor);
    program_.Set("uFogStart", env.fogStartDistance);
    program_.Set("uFogEnd", env.fogEndDistance);
    glEnable(GL_DEPTH_TEST);
    // Quads are hidden by the world but write no depth, so one soft quad cannot cut out another
    // behind it.
    glDepthMask(GL_FALSE);
    // Streaks and tumbling pieces may show either side, so neither may be culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader's colour is added in full and alpha only dims what is behind: alpha 0 purely adds
    // light, alpha 1 covers.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    if (skidVertices > 0) {
        // Pulled towards the camera so the strips never sink into the road.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skidVertices));
        glDisable(GL_POLYGON_OFFSET_FILL);
        ++stats_.drawCalls;
    }
    if (vertices_.size() > skidVertices) {
        // With 12 skid vertices out of 60, this draws 48 starting at vertex 12.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(skidVertices), static_cast<GLsizei>(vertices_.size() - skidVertices));
        ++stats_.drawCalls;
    }
    // The mask also governs clearing, so leaving it off could keep old depth in a later glClear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace crumple::gl
