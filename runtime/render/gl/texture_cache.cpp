/*
 * Keeps one GL texture per Texture object, keyed by its address, and refreshes it on demand in
 * Get. A weak pointer beside each entry tells a living texture from a dead one without keeping it
 * alive. Sweep frees the dead entries, and all calls need a current GL context.
 */
#include "runtime/render/gl/texture_cache.h"

namespace crumple::gl {

// Multiplying by white changes nothing, so shaders can sample a missing texture without a special
// case.
TextureCache::TextureCache(RenderStats& stats) : stats_(stats) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

// Reuses the GL name when there is one. Filter and wrap are read only here, so changing them takes
// effect at the next upload. The texture stays bound to the active unit.
void TextureCache::Upload(Entry& e, const Texture& t, bool srgb) {
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
    bool bilinear = t.filter == Texture::Filter::Bilinear;
    if (bilinear) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, bilinear ? GL_LINEAR : GL_NEAREST);
    GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = t.version();
    e.srgb = srgb;
    ++stats_.textureUploads;
}

GLuint TextureCache::Get(const std::shared_ptr<Texture>& texture, bool srgb) {
    if (!texture) return white_;
    auto [it, inserted] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    // A new Texture may be allocated at a dead one's address; the owner check catches that even
    // when the versions match.
    bool stale = !inserted && e.owner.lock() != texture;
    if (inserted || stale || e.version != texture->version() || e.srgb != srgb) {
        e.owner = texture;
        Upload(e, *texture, srgb);
    }
    return e.id;
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next iterator; the erased one must not be advanced.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace crumple::gl
