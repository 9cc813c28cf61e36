/*
 * Allocates and frees the GL objects behind two kinds of off-screen target: a colour texture with
 * optional depth, and a depth texture set up for shadow comparison. Resize must come before Bind,
 * since until then the framebuffer name is 0, which is the default framebuffer. Both classes
 * rebuild everything when the size changes, so texture names fetched earlier are void after that.
 * The calls, destructors included, need a current GL context.
 */
#include "runtime/render/gl/targets.h"

#include <stdexcept>
#include <string>

namespace crumple::gl {
namespace {

// Tests whichever framebuffer is bound, so it has to run while the new one is still bound. The
// exception leaves the names in the object, where Release can still free them.
void CheckComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string(what) + " framebuffer is incomplete (status 0x" +
                                 std::to_string(status) + ")");
    }
}

}  // namespace

ColorTarget::~ColorTarget() { Release(); }

// Zeroing the names makes a second call harmless, and the zero framebuffer makes the next Resize
// allocate.
void ColorTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// A rebuild leaves the new framebuffer bound but the viewport untouched, while the early return
// binds nothing. Callers therefore need Bind before drawing in either case.
void ColorTarget::Resize(int width, int height) {
    if (width == width_ && height == height_ && framebuffer_) return;
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    bool hdr = format_ == Format::Hdr;
    // No pixels are passed, so the contents are undefined until the target is cleared or drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_R11F_G11F_B10F : GL_RGBA8, width, height, 0, GL_RGBA,
                 hdr ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    // A renderbuffer serves for depth and stencil testing but cannot be sampled as a texture.
    if (withDepth_) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    CheckComplete("colour");
}

void ColorTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is global GL state, so it must follow each change of target or drawing keeps
    // the previous target's size.
    glViewport(0, 0, width_, height_);
}

ShadowTarget::~ShadowTarget() { Release(); }

void ShadowTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    size_ = 0;
}

void ShadowTarget::Resize(int size) {
    if (size == size_ && framebuffer_) return;
    Release();
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    // Filtered comparisons: each lookup already averages four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Filtered taps close to the border repeat the edge texel instead of wrapping to the opposite
    // side of the map.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow lookup now returns a comparison result, not a depth: 1 where the reference
    // is at most the stored depth, meaning lit. With linear filtering, three passes out of four
    // equally weighted texels give 0.75.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so drawing and reading colour are switched off before
    // completeness is checked.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    CheckComplete("shadow");
}

void ShadowTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

}  // namespace crumple::gl
