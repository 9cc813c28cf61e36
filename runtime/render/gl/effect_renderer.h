#pragma once
// Skid marks and particles: one stream of quads rebuilt every frame, blended over the world.
#include <vector>

#include "runtime/render/effect_geometry.h"
#include "runtime/render/frame_view.h"
#include "runtime/render/gl/program.h"
#include "runtime/render/render_backend.h"

namespace crumple::gl {

class EffectRenderer {
public:
    explicit EffectRenderer(RenderStats& stats);
    ~EffectRenderer();
    EffectRenderer(const EffectRenderer&) = delete;
    EffectRenderer& operator=(const EffectRenderer&) = delete;

    void Draw(const FrameView& view);

private:
    void Upload(const std::vector<EffectVertex>& vertices);
    RenderStats& stats_;
    Program program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<EffectVertex> vertices_;
};

}  // namespace crumple::gl
