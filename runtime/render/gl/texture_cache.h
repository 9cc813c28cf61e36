#pragma once
// GPU copies of textures, uploaded again when a texture's version moves, freed when the
// texture is gone; plus the plain white and black textures that stand in for empty slots.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"
#include "runtime/render/gl/gl.h"
#include "runtime/render/render_backend.h"

namespace crumple::gl {

class TextureCache {
public:
    explicit TextureCache(RenderStats& stats);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Colour textures are decoded from sRGB when sampled; masks are read as they are.
    GLuint Get(const std::shared_ptr<Texture>& texture, bool srgb);
    GLuint white() const { return white_; }
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GLuint id = 0;
        std::uint64_t version = 0;
        bool srgb = false;
    };
    void Upload(Entry& e, const Texture& t, bool srgb);

    RenderStats& stats_;
    GLuint white_ = 0;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace crumple::gl
