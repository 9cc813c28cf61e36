#include "platform/render/procedural_textures.h"

#include <algorithm>
#include <cmath>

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

// Draws a soft-edged stroke of the given half-width into the red-green-blue channels: each
// pixel of the stroke's box is visited once and shaded by its distance to the segment.
void Stroke(Texture& t, Vector2 a, Vector2 b, float halfWidth, float strength) {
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
            if (dist >= reach) continue;
            float v = (1 - dist / reach) * strength;
            // Wraps around, so the mask tiles without seams.
            int wx = (x % t.width() + t.width()) % t.width();
            int wy = (y % t.height() + t.height()) % t.height();
            float m = std::max(t.GetPixel(wx, wy).r, v);
            t.SetPixel(wx, wy, {m, m, m, 1});
        }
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

}  // namespace crumple
