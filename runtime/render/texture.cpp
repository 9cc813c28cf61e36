/*
 * Holds a picture as 8-bit RGBA rows without padding and converts to and from float colours one
 * pixel at a time. Pixel (x, y) starts at byte (y * width + x) * 4, a layout that the accessors
 * and both PNG writers rely on.
 */
#include "platform/render/texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace crumple {
namespace {

// Clamps before the cast, which is undefined for values a byte cannot hold, and adds 0.5 to round:
// 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

Texture::Texture(int width, int height, std::string name_) : name(std::move(name_)), width_(width), height_(height) {
    // Checked before allocating, since a negative size would turn into a huge std::size_t.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("texture \"" + name + "\": size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not positive");
    }
    // Every byte at 255 makes a new texture opaque white.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
}

Color Texture::GetPixel(int x, int y) const {
    // Reading outside the picture gives the nearest border pixel, whereas SetPixel ignores such a
    // position.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

void Texture::Fill(Color c) {
    const std::uint8_t bytes[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], bytes, 4);
}

bool Texture::WritePng(const std::string& path, std::string* error) const {
    // Cleared first, so the message cannot quote the error of some earlier call.
    errno = 0;
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0) return true;
    if (error) {
        *error = "cannot write the picture to " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
    }
    return false;
}

std::vector<std::uint8_t> Texture::PngBytes() const {
    std::vector<std::uint8_t> out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(context)->insert(
            static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
    };
    stbi_write_png_to_func(append, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

}  // namespace crumple
