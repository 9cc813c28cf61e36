#pragma once
// The world's passes: the sun's shadow map, the sky, and the meshes with their materials.
#include <cstddef>
#include <vector>

#include "runtime/render/frame_view.h"
#include "runtime/render/gl/mesh_cache.h"
#include "runtime/render/gl/program.h"
#include "runtime/render/gl/small_meshes.h"
#include "runtime/render/gl/targets.h"
#include "runtime/render/gl/texture_cache.h"
#include "runtime/render/shadow_fit.h"

namespace crumple::gl {

class SurfaceRenderer {
public:
    SurfaceRenderer(RenderStats& stats);

    // Renders the shadow casters into the map; false when this frame has no shadows.
    bool DrawShadows(const FrameView& view, int mapSize);
    void DrawSky(const FrameView& view);
    void DrawMeshes(const FrameView& view, bool transparent);
    void EndFrame();

private:
    void SetFrameUniforms(const FrameView& view);
    // Draws items[group...]: copies of one mesh in one material, in one instanced draw.
    void DrawGroup(const std::vector<DrawItem>& items, const std::vector<std::size_t>& group);
    // Draws items[group...] into the shadow map, in one instanced draw.
    void DrawCasters(const std::vector<DrawItem>& items, const std::vector<std::size_t>& group);

    RenderStats& stats_;
    MeshCache meshes_;
    SmallMeshes smallInView_, smallCasters_;
    TextureCache textures_;
    Program surface_;
    Program depth_;
    Program sky_;
    ShadowTarget shadowMap_;
    ShadowFit shadowFit_;
    bool shadowsThisFrame_ = false;
    int pcf_ = 1;
    GLuint skyVao_ = 0;
};

}  // namespace crumple::gl
