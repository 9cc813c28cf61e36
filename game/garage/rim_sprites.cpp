#include "game/garage/rim_sprites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "game/content/rim_models.h"
#include "game/progression/game_constants.h"

namespace crumple {
namespace {

// The buttons show a rim at 96 units of the 1280x720 canvas, so it is drawn at that size; with
// four samples a pixel the 44 of them no longer hold up the wheels window's first opening.
constexpr int kSize = 96;
// Sub-pixel sample points on a rotated grid: four rows and four columns apart, so edges at
// any angle are smoothed about as well as a 3x3 grid does.
constexpr float kSamples[4][2] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};
constexpr float kTau = 6.28318530718f;

// Angular distance of `a` to the nearest of n spokes starting at `offset`.
float ToSpoke(float a, int n, float offset) {
    float step = kTau / static_cast<float>(n);
    float t = std::fmod(a - offset + 10 * kTau, step);
    return std::min(t, step - t);
}

// Whether the face (inside the lip) is metal at radius r and angle a, in rim radii.
bool FaceMetal(const RimDesign& d, float r, float a) {
    using F = RimDesign::Family;
    if (r < 0.22f) return true;  // hub
    switch (d.family) {
        case F::Spokes: return ToSpoke(a, d.spokes, 0) * r < 0.11f;
        case F::SplitSpokes: {
            float t = ToSpoke(a, d.spokes, 0) * r;
            return t > 0.02f && t < 0.1f;
        }
        case F::Dish: {
            float gap = ToSpoke(a, d.spokes, kTau / (2.0f * d.spokes));
            bool hole = r > 0.42f && r < 0.78f && gap * r < 0.5f * (0.9f * kTau / d.spokes - 1.6f / d.spokes - 0.12f) + 0.08f;
            return !hole;
        }
        case F::Mesh: {
            float inner = ToSpoke(a, 2 * d.spokes, 0) * r < 0.035f;
            bool ring = std::fabs(r - 0.55f) < 0.03f;
            return inner || ring;
        }
    }
    return false;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Tyre, lip and face, lit from the upper left so the metal reads as metal.
// The angle is only worked out where the picture needs it (the tread, the face).
Color RimPixel(const RimDesign& d, float x, float y) {
    const float tyreOuter = 0.98f, lipOuter = 0.72f, lipInner = 0.64f;
    float squared = x * x + y * y;
    if (squared > tyreOuter * tyreOuter) return {0, 0, 0, 0};
    float radius = std::sqrt(squared);
    if (radius > lipOuter) {
        if (radius <= 0.93f) return {0.07f, 0.07f, 0.08f, 1};
        float tread = std::fmod(std::atan2(y, x) * 24 / kTau + 100, 1.0f) < 0.5f ? 0.12f : 0.09f;
        return {tread, tread, tread + 0.01f, 1};
    }
    float light = 0.75f + 0.25f * (-x * 0.6f + y * 0.8f) / std::max(radius, 0.001f) * std::min(radius * 2, 1.0f);
    Color metal{d.colour.r * light, d.colour.g * light, d.colour.b * light, 1};
    if (radius > lipInner) return Mix(metal, {1, 1, 1, 1}, 0.25f);
    float r = radius / lipOuter;
    if (FaceMetal(d, r, std::atan2(y, x))) return r < 0.12f ? Mix(metal, {0, 0, 0, 1}, 0.35f) : metal;
    return {0.03f, 0.03f, 0.035f, 1};  // the brake behind the face
}

std::shared_ptr<Texture> DrawRim(const std::string& name, const RimDesign& d) {
    auto t = std::make_shared<Texture>(kSize, kSize, name);
    t->wrap = Texture::Wrap::Clamp;
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            Color sum{0, 0, 0, 0};
            for (const auto& [sx, sy] : kSamples) {
                float x = (px + sx) / kSize * 2 - 1;
                float y = 1 - (py + sy) / kSize * 2;
                Color c = RimPixel(d, x, y);
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            float alpha = sum.a / std::size(kSamples);
            t->SetPixel(px, py, sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha} : Color{0, 0, 0, 0});
        }
    }
    t->Apply();
    return t;
}

// A card with a soft top light; the chosen one glows orange along its edge.
std::shared_ptr<Texture> DrawBack(const std::string& name, bool chosen) {
    const int w = 128, h = 128;
    auto t = std::make_shared<Texture>(w, h, name);
    t->wrap = Texture::Wrap::Clamp;
    const float radius = 0.2f;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            float x = (px + 0.5f) / w * 2 - 1, y = 1 - (py + 0.5f) / h * 2;
            float dx = std::max(std::fabs(x) - (1 - radius), 0.0f), dy = std::max(std::fabs(y) - (1 - radius), 0.0f);
            float edge = radius - std::sqrt(dx * dx + dy * dy);  // distance inside the rounded border
            float inside = std::min(1 - std::fabs(x), 1 - std::fabs(y));
            float depth = dx > 0 && dy > 0 ? edge : std::min(inside, edge + 1);
            if (depth <= 0) {
                t->SetPixel(px, py, {0, 0, 0, 0});
                continue;
            }
            float shade = 0.11f + 0.06f * (y + 1) / 2;
            Color c{shade, shade, shade * 1.12f, 0.95f};
            if (chosen) {
                if (depth < 0.06f) c = {1, 0.62f, 0.1f, 1};
                else c = Mix(c, {0.35f, 0.22f, 0.06f, 0.97f}, 0.35f);
            } else if (depth < 0.03f) {
                c = {0.3f, 0.31f, 0.35f, 1};
            }
            t->SetPixel(px, py, c);
        }
    }
    t->Apply();
    return t;
}

}  // namespace

std::string RimSprites::Name(int rimId) {
    std::string digits = std::to_string(rimId);
    return "rim_" + (digits.size() < 2 ? "0" + digits : digits);
}

std::shared_ptr<Texture> RimSprites::Make(std::string_view name) {
    if (name == "rim_back") return DrawBack(std::string(name), false);
    if (name == "rim_back_chosen") return DrawBack(std::string(name), true);
    if (!name.starts_with("rim_") || name.size() != 6) return nullptr;
    int id = 0;
    auto [end, error] = std::from_chars(name.data() + 4, name.data() + name.size(), id);
    if (error != std::errc{} || end != name.data() + name.size()) return nullptr;
    if (id < 1 || id > GameConstants::TotalRimsCount) return nullptr;
    return DrawRim(std::string(name), DesignOfRim(id));
}

}  // namespace crumple
