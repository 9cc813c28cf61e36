#pragma once
// The OpenGL renderer of a windowed run. A frame: first the views of the cameras that draw
// into pictures (the map view), each the same way as the main one; the sun's shadow map, then the main
// camera's view (opaque meshes, the sky where they leave room, transparent meshes, skid
// marks and particles) into an
// HDR target at the quality's render scale, then the post pass (exposure, contrast,
// saturation, vignette) scaled up into the window-sized frame, the interface on top, and
// that frame copied to the window. The finished frame stays readable for screen capture.
#include <memory>

#include "runtime/render/display.h"
#include "runtime/render/gl/effect_renderer.h"
#include "runtime/render/gl/surface_renderer.h"
#include "runtime/render/gl/targets.h"
#include "runtime/render/render_backend.h"

namespace crumple {

class GlRenderBackend final : public RenderBackend {
public:
    // Throws DisplayError when OpenGL 3.3 cannot be loaded on the display's context.
    explicit GlRenderBackend(Display& display);
    ~GlRenderBackend() override;

    void RenderFrame(float deltaSeconds) override;
    std::shared_ptr<Texture> LastFrame(std::string* error) override;
    std::shared_ptr<Texture> RenderCamera(Camera& camera, int width, int height, std::string* error) override;
    const RenderStats& stats() const override { return stats_; }

private:
    struct Passes;
    void RenderView(const FrameView& view, gl::ColorTarget& scene, gl::ColorTarget& out, int sceneWidth, int sceneHeight);
    void PostPass(const FrameView& view, const gl::ColorTarget& scene, gl::ColorTarget& out);
    void RenderIntoPicture(Camera& camera);
    static std::shared_ptr<Texture> ReadPixels(const gl::ColorTarget& target);
    static void ReadPixelsInto(const gl::ColorTarget& target, Texture& picture);
    void CheckErrors();

    Display& display_;
    RenderStats stats_;
    std::unique_ptr<Passes> passes_;
    bool frameReady_ = false;
    bool reportedError_ = false;
};

}  // namespace crumple
