#pragma once
// What draws the frames: the OpenGL renderer with a window, or the null renderer of a
// headless run (which draws nothing, the interface included).
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace crumple {

class Camera;

struct RenderStats {
    long frames = 0;
    int drawCalls = 0;          // last frame
    int meshesDrawn = 0;        // last frame
    int meshesCulled = 0;       // last frame
    long meshUploads = 0;       // buffers created or re-created, since opening
    long vertexUpdates = 0;     // dynamic buffers rewritten in place, since opening
    long textureUploads = 0;    // since opening
    int sceneWidth = 0;         // the 3D view's render size (screen x render scale)
    int sceneHeight = 0;
    int shadowMapSize = 0;      // 0: no shadows this frame
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the main camera's view and the interface, and shows them.
    virtual void RenderFrame(float deltaSeconds) = 0;
    virtual std::shared_ptr<Texture> LastFrame(std::string* error) = 0;
    virtual std::shared_ptr<Texture> RenderCamera(Camera& camera, int width, int height, std::string* error) = 0;
    virtual const RenderStats& stats() const = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    void RenderFrame(float deltaSeconds) override;
    std::shared_ptr<Texture> LastFrame(std::string* error) override;
    std::shared_ptr<Texture> RenderCamera(Camera& camera, int width, int height, std::string* error) override;
    const RenderStats& stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace crumple
