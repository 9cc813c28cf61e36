#pragma once
// A 2D picture with 8-bit RGBA channels, rows from the top. Textures are shared by
// materials (std::shared_ptr); code that edits the pixels calls Apply() so that the renderer
// uploads them again (`version()` counts those changes).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"

namespace crumple {

class Texture {
public:
    enum class Filter { Point, Bilinear };
    enum class Wrap { Repeat, Clamp };

    Texture(int width, int height, std::string name = "");

    std::string name;
    Filter filter = Filter::Bilinear;
    Wrap wrap = Wrap::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    // Four bytes a pixel (r, g, b, a), width * height pixels, the top row first.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

    // PNG file; false with the reason in `error` when it cannot be written.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;
    // The same PNG in memory, for writers that open the file themselves.
    std::vector<std::uint8_t> PngBytes() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace crumple
