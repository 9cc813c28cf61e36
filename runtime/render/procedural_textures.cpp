#include "platform/render/procedural_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace crumple {
namespace {

// A small deterministic generator, so masks do not depend on the game's random stream.
struct Lcg {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Visits each pixel of a segment's box once with its coverage: 1 on the segment, falling to
// 0 at halfWidth + 0.5 from it (pixels further out are skipped).
template <typename Shade>
void ForEachStrokePixel(Vector2 a, Vector2 b, float halfWidth, Shade shade) {
    Vector2 d = b - a;
    float len2 = std::max(d.x * d.x + d.y * d.y, 1e-6f);
    float reach = halfWidth + 0.5f;
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 p{static_cast<float>(x), static_cast<float>(y)};
            float along = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0f, 1.0f);
            float dist = (p - (a + d * along)).magnitude();
            if (dist < reach) shade(x, y, 1 - dist / reach);
        }
    }
}

// A soft-edged scratch into the red-green-blue channels.
void Stroke(Texture& t, Vector2 a, Vector2 b, float halfWidth, float strength) {
    ForEachStrokePixel(a, b, halfWidth, [&](int x, int y, float coverage) {
        // Wraps around, so the mask tiles without seams.
        int wx = (x % t.width() + t.width()) % t.width();
        int wy = (y % t.height() + t.height()) % t.height();
        float m = std::max(t.GetPixel(wx, wy).r, coverage * strength);
        t.SetPixel(wx, wy, {m, m, m, 1});
    });
}

constexpr float kTwoPi = 6.2831853f;

Vector2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Raises the alpha under a segment; the picture's colour stays white.
void CrackLine(Texture& t, Vector2 a, Vector2 b, float halfWidth, float strength) {
    std::vector<std::uint8_t>& px = t.pixels();
    ForEachStrokePixel(a, b, halfWidth, [&](int x, int y, float coverage) {
        if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
        std::uint8_t& alpha = px[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3];
        auto v = static_cast<std::uint8_t>(std::clamp(coverage * strength, 0.0f, 1.0f) * 255.0f + 0.5f);
        alpha = std::max(alpha, v);
    });
}

struct CrackPen {
    Texture& t;
    Lcg& rng;
    float step;  // length of one straight piece, pixels
};

// A crack that wanders from `from` for `length` pixels, thinning and fading as it goes, and
// now and then splits off a shorter, thinner branch (two levels deep at most).
void Crack(CrackPen& pen, Vector2 from, float angle, float length, float halfWidth, int depth) {
    Vector2 at = from;
    for (float run = 0; run < length; run += pen.step) {
        float left = 1 - run / length;
        angle += (pen.rng.Next() - 0.5f) * 0.25f;
        Vector2 next = at + Heading(angle) * pen.step;
        CrackLine(pen.t, at, next, halfWidth * (0.5f + 0.5f * left), 0.5f + 0.45f * left);
        at = next;
        if (depth < 2 && pen.rng.Next() < 0.08f) {
            float side = pen.rng.Next() < 0.5f ? -1.0f : 1.0f;
            Crack(pen, at, angle + side * (0.4f + 0.6f * pen.rng.Next()), (length - run) * 0.5f, halfWidth * 0.7f,
                  depth + 1);
        }
    }
}

// A broken ring around an impact: arcs of a jittered circle with gaps between them.
void Ring(CrackPen& pen, Vector2 centre, float radius, float halfWidth) {
    int pieces = std::max(8, static_cast<int>(kTwoPi * radius / pen.step));
    float start = pen.rng.Next() * kTwoPi;
    auto point = [&](int i) {
        float r = radius * (0.96f + 0.08f * pen.rng.Next());
        return centre + Heading(start + kTwoPi * static_cast<float>(i) / static_cast<float>(pieces)) * r;
    };
    Vector2 at = point(0);
    for (int i = 1; i <= pieces; ++i) {
        Vector2 next = point(i);
        if (pen.rng.Next() < 0.8f) CrackLine(pen.t, at, next, halfWidth, 0.75f);
        at = next;
    }
}

// One impact: a bright crushed spot, cracks radiating to the edges and a ring or two.
void Impact(CrackPen& pen, Vector2 centre, float size, float halfWidth) {
    int rays = 7 + static_cast<int>(pen.rng.Next() * 5);
    float turn = pen.rng.Next() * kTwoPi;
    for (int i = 0; i < rays; ++i) {
        float angle = turn + kTwoPi * (static_cast<float>(i) + 0.6f * (pen.rng.Next() - 0.5f)) / static_cast<float>(rays);
        Crack(pen, centre, angle, (0.2f + 0.35f * pen.rng.Next()) * size, halfWidth, 0);
    }
    int rings = 1 + (pen.rng.Next() < 0.5f ? 1 : 0);
    for (int k = 1; k <= rings; ++k) Ring(pen, centre, (0.03f + 0.05f * static_cast<float>(k)) * size, halfWidth * 0.8f);
    for (int i = 0; i < 6; ++i) {
        Vector2 chip = centre + Heading(pen.rng.Next() * kTwoPi) * (0.015f * size * pen.rng.Next());
        CrackLine(pen.t, centre, chip, halfWidth * 2.5f, 1);
    }
}

}  // namespace

std::shared_ptr<Texture> ProceduralTextures::Checker(int size, int cells, Color a, Color b) {
    auto t = std::make_shared<Texture>(size, size, "Checker");
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::ScratchMask(int stage, int size, std::uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size, "ScratchMask" + std::to_string(stage));
    t->Fill(Color::black());
    Lcg rng{seed * 2654435761u + 17u};
    float s = static_cast<float>(size);
    // Each stage draws its own strokes after all the earlier stages' strokes, in order, so a
    // higher stage is a superset of a lower one.
    for (int k = 1; k <= stage; ++k) {
        int strokes = 6 + 6 * k;
        for (int i = 0; i < strokes; ++i) {
            Vector2 a{rng.Next() * s, rng.Next() * s};
            float angle = rng.Next() * 6.2831853f;
            float length = (0.05f + 0.12f * k * rng.Next()) * s;
            Vector2 b = a + Vector2{std::cos(angle), std::sin(angle)} * length;
            Stroke(*t, a, b, 1.2f + 1.0f * rng.Next() * static_cast<float>(k), 0.7f + 0.3f * rng.Next());
        }
    }
    t->Apply();
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::CrackedGlass(int size, std::uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size, "CrackedGlass");
    // White under the clear parts too, so filtering at a line's edge never darkens it.
    t->Fill(Color(1, 1, 1, 0));
    t->wrap = Texture::Wrap::Clamp;
    Lcg rng{seed * 2246822519u + 31u};
    auto s = static_cast<float>(size);
    CrackPen pen{*t, rng, std::max(2.0f, 0.02f * s)};
    float halfWidth = std::max(0.6f, 1.2f * s / 512);
    int impacts = 2 + (rng.Next() < 0.5f ? 1 : 0);
    for (int i = 0; i < impacts; ++i) {
        Vector2 centre{(0.15f + 0.7f * rng.Next()) * s, (0.15f + 0.7f * rng.Next()) * s};
        Impact(pen, centre, s, halfWidth);
    }
    t->Apply();
    return t;
}

}  // namespace crumple
