// The surface patterns of ProceduralTextures: tileable noise, bricks, planks, bands and the
// touches that go on top of them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/procedural_textures.h"

namespace crumple {
namespace {

// A well-mixed 32-bit hash, so neighbouring lattice points share nothing.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Each coordinate has its own multiplier, so (1, 2) and (2, 1) hash differently. The
    // arithmetic is unsigned because it is meant to wrap.
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result starts at 0 and stays
// below 1: the largest is 16777215 / 16777216.
float Unit(std::uint32_t h) { return static_cast<float>(h >> 8) / static_cast<float>(1u << 24); }

// Flat at both ends, so blended cells meet without a crease; 0.25 becomes 0.15625 and 0.5 stays
// 0.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise at (u, v) in 0..1 over a lattice of `cells` that wraps, so the picture tiles.
float Lattice(float u, float v, int cells, std::uint32_t seed) {
    float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    // floor, not a bare cast, so that a negative coordinate also falls in the cell to its left and
    // the fraction stays in 0..1.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int i, int j) {
        // The second remainder deals with negative indices, whose first remainder is negative:
        // with 4 cells, -1 becomes 3 and 4 becomes 0. This wrap is what makes opposite edges
        // match.
        auto wi = static_cast<std::uint32_t>((i % cells + cells) % cells);
        auto wj = static_cast<std::uint32_t>((j % cells + cells) % cells);
        return Unit(Hash(wi, wj, seed));
    };
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Layers of lattice noise, each twice as fine and half as strong; 0..1.
float Fractal(float u, float v, int cells, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    // At least one layer runs, so the division by `total` never meets zero.
    for (int o = 0; o < std::max(1, octaves); ++o) {
        // With 2 cells and 3 octaves the lattices have 2, 4 and 8 cells and weights 1, 0.5 and
        // 0.25, and the sum is divided by 1.75. Each layer gets its own seed, or the layers would
        // repeat the same values.
        sum += Lattice(u, v, std::max(1, cells) << o, seed + static_cast<std::uint32_t>(o) * 7919u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

// `t` is not clamped here: 0 gives `a`, 1 gives `b`, and callers keep it within that range.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// May push a channel above 1; SetPixel clamps it when the colour is stored. Alpha is left alone.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Samples at the pixel's centre: for a size of 4 the values are 0.125, 0.375, 0.625 and 0.875.
float ToUnit(int pixel, int size) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); }

// The fraction of a pixel's width that lies within `halfWidth` of a joint line at `line`.
float LineCover(float at, float line, float halfWidth) { return std::clamp(halfWidth + 0.5f - std::fabs(at - line), 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<Texture> ProceduralTextures::Noise(int size, Color a, Color b, int cells, int octaves, std::uint32_t seed) {
    // A size of zero or less makes the Texture constructor throw.
    auto t = std::make_shared<Texture>(size, size, "Noise");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, Mix(a, b, Fractal(ToUnit(x, size), ToUnit(y, size), cells, octaves, seed)));
    t->Apply();
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::Bricks(int size, int rows, int columns, Color brick, Color brickAlt,
                                                    Color mortar, std::uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size, "Bricks");
    rows = std::max(1, rows), columns = std::max(1, columns);
    float rowHeight = static_cast<float>(size) / static_cast<float>(rows);
    float brickLength = static_cast<float>(size) / static_cast<float>(columns);
    // The mortar's reach from each side of a brick, so a full joint is twice this wide. With size
    // 256 and 8 rows, a course is 32 pixels high and the reach is 2.56.
    float joint = std::max(0.75f, rowHeight * 0.08f);
    for (int y = 0; y < size; ++y) {
        // min guards the last row against a division that rounds up to `rows`.
        int row = std::min(rows - 1, static_cast<int>(static_cast<float>(y) / rowHeight));
        float inRow = static_cast<float>(y) + 0.5f - static_cast<float>(row) * rowHeight;
        float shift = (row % 2) ? brickLength * 0.5f : 0;  // every other course is offset by half a brick
        for (int x = 0; x < size; ++x) {
            // Wrapping lets a brick cut by the right edge go on at the left with the same column
            // number, hence the same tone. With size 8 and 2 columns, a shifted course has column
            // 0 at pixels 6, 7, 0 and 1.
            float along = std::fmod(static_cast<float>(x) + 0.5f + shift, static_cast<float>(size));
            int column = std::min(columns - 1, static_cast<int>(along / brickLength));
            float inBrick = along - static_cast<float>(column) * brickLength;
            float edge = std::min({inRow, rowHeight - inRow, inBrick, brickLength - inBrick});
            // Hashed by brick, not by pixel, so a whole face shares one mix of the two colours;
            // the noise below then varies its brightness from 0.9 to 1.1.
            float tone = Unit(Hash(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row), seed));
            Color face = Scaled(Mix(brick, brickAlt, tone), 0.9f + 0.2f * Fractal(ToUnit(x, size), ToUnit(y, size), 16, 2, seed));
            // `edge` is the distance to the nearest side; the clamp turns it into a one-pixel ramp
            // from mortar to face, centred on the joint's border.
            t->SetPixel(x, y, Mix(mortar, face, std::clamp(edge - joint + 0.5f, 0.0f, 1.0f)));
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::Planks(int size, int count, Color a, Color b, std::uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size, "Planks");
    count = std::max(1, count);
    float board = static_cast<float>(size) / static_cast<float>(count);
    for (int y = 0; y < size; ++y) {
        int index = std::min(count - 1, static_cast<int>(static_cast<float>(y) / board));
        float inBoard = static_cast<float>(y) + 0.5f - static_cast<float>(index) * board;
        Color tone = Mix(a, b, Unit(Hash(static_cast<std::uint32_t>(index), 0, seed)));
        // 0 in the gap, 1 on the wood. For a board 4 pixels high the rows give 0, 1, 1, 0, so
        // neighbouring boards are parted by two dark rows.
        float gap = std::clamp(std::min(inBoard, board - inBoard) - 0.5f, 0.0f, 1.0f);
        for (int x = 0; x < size; ++x) {
            // Grain: noise stretched along the board, so it reads as streaks.
            float u = ToUnit(x, size), v = ToUnit(y, size);
            // Multiplying v by a whole number keeps the picture tiling, because the lattice wraps.
            // Adding the index to the seed gives each board its own streaks.
            float grain = Fractal(u, v * 8, 2, 3, seed + static_cast<std::uint32_t>(index));
            Color wood = Scaled(tone, 0.8f + 0.35f * grain);
            t->SetPixel(x, y, Mix(Scaled(tone, 0.35f), wood, gap));
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::Bands(int size, int count, Color a, Color b) {
    auto t = std::make_shared<Texture>(size, size, "Bands");
    count = std::max(1, count);
    // The colour depends on x alone, so the bands run vertically. With size 8 and count 4, pixels
    // 0 and 1 are in band 0 and take `a`, pixels 2 and 3 take `b`.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, (x * count / size) % 2 ? b : a);
    t->Apply();
    return t;
}

void ProceduralTextures::Grid(Texture& t, int columns, int rows, float width, Color line) {
    columns = std::max(1, columns), rows = std::max(1, rows);
    float cellW = static_cast<float>(t.width()) / static_cast<float>(columns);
    float cellH = static_cast<float>(t.height()) / static_cast<float>(rows);
    float half = width * 0.5f;
    for (int y = 0; y < t.height(); ++y) {
        float py = static_cast<float>(y) + 0.5f;
        // Lines lie at multiples of the cell size, both borders included: with cells 8 high, py
        // 5.5 rounds to the line at 8.
        float nearRow = std::round(py / cellH) * cellH;
        for (int x = 0; x < t.width(); ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float nearColumn = std::round(px / cellW) * cellW;
            // The larger cover, not the sum, so a translucent line is no stronger where a row and
            // a column cross.
            float cover = std::max(LineCover(px, nearColumn, half), LineCover(py, nearRow, half)) * line.a;
            if (cover <= 0) continue;
            Color c = Mix(t.GetPixel(x, y), line, cover);
            // Lines tint the picture but keep its own alpha; `line.a` only sets how strongly they
            // show.
            c.a = t.GetPixel(x, y).a;
            t.SetPixel(x, y, c);
        }
    }
}

void ProceduralTextures::Grain(Texture& t, float strength, int cells, std::uint32_t seed) {
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            // Stretches the noise from 0..1 to -1..1, so a strength of 0.2 scales brightness by
            // 0.8 to 1.2 and leaves the middle value unchanged.
            float n = Fractal(ToUnit(x, t.width()), ToUnit(y, t.height()), cells, 3, seed) * 2 - 1;
            t.SetPixel(x, y, Scaled(t.GetPixel(x, y), 1 + n * strength));
        }
    }
}

void ProceduralTextures::Speckle(Texture& t, float density, Color colour, std::uint32_t seed) {
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            std::uint32_t h = Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed);
            // `density` is the expected share of pixels touched: 0 touches none, 1 touches all,
            // since Unit stays below 1.
            if (Unit(h) >= density) continue;
            // Needs a second number derived from the hash: every pixel that gets here has a
            // Unit(h) below `density`, so using it again would make all specks of a sparse pattern
            // faint.
            float strength = 0.4f + 0.6f * Unit(h * 747796405u + 1u);
            Color c = Mix(t.GetPixel(x, y), colour, strength * colour.a);
            c.a = t.GetPixel(x, y).a;
            t.SetPixel(x, y, c);
        }
    }
}

}  // namespace crumple
