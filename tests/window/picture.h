#pragma once
// Looking at pictures in tests: counting pixels by colour, comparing two frames.
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/render/texture.h"

namespace crumple::test {

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const Texture& t, int x, int y) {
    const auto* p = &t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4];
    return {p[0], p[1], p[2]};
}

// Pixels of the region (whole picture by default) for which `match` holds.
inline int CountPixels(const Texture& t, const std::function<bool(Rgb)>& match, int x0 = 0, int y0 = 0, int x1 = -1,
                       int y1 = -1) {
    if (x1 < 0) x1 = t.width();
    if (y1 < 0) y1 = t.height();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(PixelAt(t, x, y)) ? 1 : 0;
    return n;
}

// The car's paint as it comes out lit or in shade: clearly red, little green or blue.
inline bool IsPaintRed(Rgb c) { return c.r > 110 && c.r > 2 * c.g + 20 && c.r > 2 * c.b + 20; }
inline bool IsSkyBlue(Rgb c) { return c.b > 150 && c.b > c.r + 15; }
inline bool IsGrey(Rgb c, int tolerance = 3) {
    return std::abs(c.r - c.g) <= tolerance && std::abs(c.g - c.b) <= tolerance;
}

// Pixels whose colour differs by more than `threshold` in some channel.
inline int DifferingPixels(const Texture& a, const Texture& b, int threshold = 24) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            if (std::abs(p.r - q.r) > threshold || std::abs(p.g - q.g) > threshold || std::abs(p.b - q.b) > threshold) ++n;
        }
    }
    return n;
}

// Sum of the brightness steps between neighbouring pixels: sharp pictures have more.
inline double EdgeEnergy(const Texture& t) {
    double sum = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 1; x < t.width(); ++x) {
            Rgb p = PixelAt(t, x, y), q = PixelAt(t, x - 1, y);
            sum += std::abs((p.r + p.g + p.b) - (q.r + q.g + q.b));
        }
    }
    return sum;
}

}  // namespace crumple::test
