#pragma once
// Off-screen framebuffers: a colour texture with an optional depth buffer, and the shadow
// map's depth texture.
#include "runtime/render/gl/gl.h"

namespace crumple::gl {

class ColorTarget {
public:
    enum class Format { Rgba8, Hdr };  // Hdr: packed floats, no alpha
    ColorTarget(Format format, bool withDepth) : format_(format), withDepth_(withDepth) {}
    ~ColorTarget();
    ColorTarget(const ColorTarget&) = delete;
    ColorTarget& operator=(const ColorTarget&) = delete;

    // Reallocates only when the size changes.
    void Resize(int width, int height);
    void Bind() const;
    GLuint framebuffer() const { return framebuffer_; }
    GLuint color() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    Format format_;
    bool withDepth_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

class ShadowTarget {
public:
    ~ShadowTarget();
    void Resize(int size);
    void Bind() const;
    GLuint depth() const { return depth_; }
    int size() const { return size_; }

private:
    void Release();
    GLuint framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
};

}  // namespace crumple::gl
