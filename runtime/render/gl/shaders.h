#pragma once
// GLSL sources of the renderer's programs (GLSL 3.30 core).
namespace crumple::gl::shaders {

extern const char* const kSurfaceVertex;    // meshes: world position, normal, uv, shadow coords
extern const char* const kSurfaceFragment;  // sun, shadows, lamps, ambient, scratches, fog
extern const char* const kDepthVertex;      // shadow map
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;        // full-screen triangle
extern const char* const kSkyFragment;      // gradient and sun glow
extern const char* const kEffectVertex;     // particles and skid marks (world-space quads)
extern const char* const kEffectFragment;
extern const char* const kPostVertex;       // full-screen triangle with uv
extern const char* const kPostFragment;     // exposure, contrast, saturation, vignette, sRGB

}  // namespace crumple::gl::shaders
