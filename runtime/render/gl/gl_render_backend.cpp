/*
 * Draws a whole frame with OpenGL and hands finished pictures back to the game. Each view runs
 * through RenderView: shadows, then the world into a scene target, then a post pass into an output
 * target. RenderFrame does this for the cameras that draw into pictures, then for the main camera,
 * lays the interface on top and copies the result to the window. The finished frame stays in its
 * own target, which is what LastFrame reads. All of it needs the display's context to be current.
 */
#include "runtime/render/gl/gl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/render/quality.h"
#include "platform/render/render_settings.h"
#include "runtime/render/gl/gl.h"
#include "runtime/render/gl/program.h"
#include "runtime/render/gl/shaders.h"
#include "runtime/render/gl/texture_cache.h"
#include "runtime/render/ui_layer.h"

namespace crumple {

// Holds the objects that need loaded OpenGL functions, behind a pointer so they can be made after
// LoadGl.
struct GlRenderBackend::Passes {
    explicit Passes(RenderStats& stats)
        : surfaces(stats),
          effects(stats),
          post("post", gl::shaders::kPostVertex, gl::shaders::kPostFragment),
          interfaceTextures(stats) {
        // Has no attributes, but a core profile refuses to draw without a bound vertex array.
        glGenVertexArrays(1, &screenVao);
        // A uniform is set on the program in use. The sampler stays on unit 0, where PostPass
        // binds the scene.
        post.Use();
        post.Set("uScene", 0);
    }
    ~Passes() { glDeleteVertexArrays(1, &screenVao); }

    gl::SurfaceRenderer surfaces;
    gl::EffectRenderer effects;
    gl::Program post;
    // The interface's pictures. It blends in the frame's stored (sRGB) values, so they are
    // sampled as stored, not decoded to linear as the 3D view's textures are.
    gl::TextureCache interfaceTextures;
    gl::ColorTarget scene{gl::ColorTarget::Format::Hdr, true};
    gl::ColorTarget frame{gl::ColorTarget::Format::Rgba8, false};
    // The views of the cameras that draw into pictures, reused from frame to frame.
    gl::ColorTarget pictureScene{gl::ColorTarget::Format::Hdr, true};
    gl::ColorTarget pictureOut{gl::ColorTarget::Format::Rgba8, false};
    GLuint screenVao = 0;
};

namespace {

void LoadGl() {
    // Must be set before glewInit, which reads it while looking up entry points.
    glewExperimental = GL_TRUE;
    GLenum status = glewInit();
    // On an EGL context GLEW reports a missing GLX display although the entry points loaded.
    if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
        throw DisplayError(std::string("cannot load OpenGL: ") +
                           reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    if (!GLEW_VERSION_3_3) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        throw DisplayError(std::string("OpenGL 3.3 is needed; this display has ") + (version ? version : "none"));
    }
    glGetError();  // GLEW's probing may leave an error behind
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

}  // namespace

GlRenderBackend::GlRenderBackend(Display& display) : display_(display) {
    // Has to come first: the constructors in Passes already call OpenGL.
    LoadGl();
    passes_ = std::make_unique<Passes>(stats_);
    UiLayer::SetTextureResolver([this](const std::shared_ptr<Texture>& texture) {
        GLuint id = passes_->interfaceTextures.Get(texture, false);
        // The pointer carries the texture's number itself and must not be dereferenced.
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    });
}

// The resolver captures this, so it must be gone before the passes are destroyed.
GlRenderBackend::~GlRenderBackend() { UiLayer::SetTextureResolver(nullptr); }

void GlRenderBackend::PostPass(const FrameView& view, const gl::ColorTarget& scene, gl::ColorTarget& out) {
    out.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    gl::Program& p = passes_->post;
    p.Use();
    // Exposure counts in stops: 1 doubles the light, -1 halves it and 0 leaves it as it is.
    p.Set("uExposure", std::exp2(view.grading.postExposure));
    // Maps -100..100 to -1..1: 25 becomes 0.25, and 150 is held at 1.
    p.Set("uContrast", std::clamp(view.grading.contrast, -100.0f, 100.0f) / 100.0f);
    p.Set("uSaturation", std::clamp(view.grading.saturation, -100.0f, 100.0f) / 100.0f);
    p.Set("uVignette", view.vignette.enabled ? Mathf::Clamp01(view.vignette.intensity) : 0.0f);
    p.Set("uVignetteSmoothness", std::clamp(view.vignette.smoothness, 0.01f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color());
    glBindVertexArray(passes_->screenVao);
    // Three vertices without a buffer; the vertex shader has to place them from their index alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

// Renders one view into scene at the given size and finishes it into out, which the caller has
// already sized. The culling and shadow figures are overwritten by each view, while the draw calls
// add up.
void GlRenderBackend::RenderView(const FrameView& view, gl::ColorTarget& scene, gl::ColorTarget& out, int sceneWidth,
                                 int sceneHeight) {
    stats_.meshesCulled = view.culled;
    stats_.shadowMapSize = passes_->surfaces.DrawShadows(view, Quality::shadowMapSize()) ? Quality::shadowMapSize() : 0;
    scene.Resize(sceneWidth, sceneHeight);
    scene.Bind();
    // glClear obeys the depth mask, so a mask left off would keep the last view's depth.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    passes_->surfaces.DrawMeshes(view, false);
    passes_->surfaces.DrawSky(view);
    passes_->surfaces.DrawMeshes(view, true);
    // Effects come after sky and meshes because they blend over what is there and leave no depth
    // behind.
    passes_->effects.Draw(view);
    PostPass(view, scene, out);
}

void GlRenderBackend::RenderFrame(float deltaSeconds) {
    Passes& p = *passes_;
    int width = std::max(1, display_.drawableWidth()), height = std::max(1, display_.drawableHeight());
    // Reset once per frame, before the picture cameras, so their draws are counted too.
    stats_.drawCalls = 0;
    stats_.meshesDrawn = 0;
    p.frame.Resize(width, height);
    // Pictures are drawn first, so whatever shows them in the main view or the interface has this
    // frame's image.
    for (Camera* camera : Camera::TextureCameras()) RenderIntoPicture(*camera);
    if (Camera* camera = Camera::main()) {
        float scale = Quality::renderScale();
        // A scale of 0.5 turns 1920 into 960. Only the scene shrinks; the post pass writes to the
        // full-size frame.
        int sw = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
        int sh = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
        camera->aspect = static_cast<float>(width) / static_cast<float>(height);
        FrameView view = FrameView::Build(*camera, camera->aspect);
        RenderView(view, p.scene, p.frame, sw, sh);
        stats_.sceneWidth = sw;
        stats_.sceneHeight = sh;
    } else {
        // Nothing looks at the world (a menu-only scene): the interface draws on the sky colour.
        Color c = RenderSettings::current().skyHorizon;
        p.frame.Bind();
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        stats_.sceneWidth = stats_.sceneHeight = 0;
    }
    // Binds the full-size frame, so the interface stays sharp whatever the render scale is.
    p.frame.Bind();
    UiLayer::RunFrame(deltaSeconds);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.frame.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination have the same size, so this copies pixel for pixel. After the swap
    // the window's back buffer is undefined, while p.frame keeps the picture.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    display_.Swap();
    p.surfaces.EndFrame();
    p.interfaceTextures.Sweep();  // frees the copies of pictures no widget holds any more
    frameReady_ = true;
    ++stats_.frames;
    CheckErrors();
}

// The camera must have a targetTexture. The picture targets are shared by all such cameras, so the
// pixels are copied out before the next camera draws.
void GlRenderBackend::RenderIntoPicture(Camera& camera) {
    Passes& p = *passes_;
    Texture& picture = *camera.targetTexture;
    int w = std::max(1, picture.width()), h = std::max(1, picture.height());
    p.pictureOut.Resize(w, h);
    camera.aspect = static_cast<float>(w) / static_cast<float>(h);
    RenderView(FrameView::Build(camera, camera.aspect), p.pictureScene, p.pictureOut, w, h);
    ReadPixelsInto(p.pictureOut, picture);
}

std::shared_ptr<Texture> GlRenderBackend::ReadPixels(const gl::ColorTarget& target) {
    auto picture = std::make_shared<Texture>(target.width(), target.height(), "Screenshot");
    ReadPixelsInto(target, *picture);
    return picture;
}

// Copies only the area both share, so neither side is overrun when the sizes differ.
void GlRenderBackend::ReadPixelsInto(const gl::ColorTarget& target, Texture& picture) {
    int w = std::min(target.width(), picture.width()), h = std::min(target.height(), picture.height());
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures keep the top row first.
    std::size_t stride = static_cast<std::size_t>(w) * 4;
    // Flips the rows: with h = 3, picture row 0 takes row 2 as read. The target offset uses the
    // picture's full width, which may exceed w.
    for (int y = 0; y < h; ++y) {
        std::memcpy(&picture.pixels()[static_cast<std::size_t>(y) * picture.width() * 4],
                    &rows[static_cast<std::size_t>(h - 1 - y) * stride], stride);
    }
    picture.Apply();
}

// Null until RenderFrame has completed once; the error text is optional.
std::shared_ptr<Texture> GlRenderBackend::LastFrame(std::string* error) {
    if (!frameReady_) {
        if (error) *error = "no picture yet: no frame has been drawn";
        return nullptr;
    }
    return ReadPixels(passes_->frame);
}

// Uses targets of its own, so the last frame and the shared picture targets keep their contents.
// Width and height must be positive, as the aspect divides by the height.
std::shared_ptr<Texture> GlRenderBackend::RenderCamera(Camera& camera, int width, int height, std::string*) {
    gl::ColorTarget scene{gl::ColorTarget::Format::Hdr, true};
    gl::ColorTarget out{gl::ColorTarget::Format::Rgba8, false};
    out.Resize(width, height);
    FrameView view = FrameView::Build(camera, static_cast<float>(width) / static_cast<float>(height));
    RenderView(view, scene, out, width, height);
    auto picture = ReadPixels(out);
    CheckErrors();
    return picture;
}

void GlRenderBackend::CheckErrors() {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // OpenGL can hold several errors; draining them keeps old ones from being taken for the next
    // frame's.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Errors are still drained after the first report, but a fault that repeats each frame does
    // not flood the log.
    if (reportedError_) return;
    reportedError_ = true;
    Log::Error("renderer: OpenGL error " + std::to_string(error) + " in a frame (reported once)");
}

}  // namespace crumple
