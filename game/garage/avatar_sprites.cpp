/*
 * Draws an avatar picture from its name alone. Make checks the name and takes the index from it;
 * Badge picks a colour scheme and an emblem by that index and colours each pixel from several
 * samples. The emblems are plain tests of whether a point lies inside a shape, in coordinates from
 * -1 to 1 with y upwards.
 */
#include "game/garage/avatar_sprites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace crumple {
namespace {

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

struct Scheme {
    Color outer, inner, emblem;
};
const Scheme kSchemes[5] = {
    {{1, 0.62f, 0.1f, 1}, {0.16f, 0.12f, 0.08f, 1}, {1, 0.72f, 0.25f, 1}},
    {{0.2f, 0.55f, 0.95f, 1}, {0.07f, 0.1f, 0.18f, 1}, {0.55f, 0.8f, 1, 1}},
    {{0.85f, 0.15f, 0.2f, 1}, {0.16f, 0.06f, 0.07f, 1}, {1, 0.45f, 0.4f, 1}},
    {{0.25f, 0.78f, 0.35f, 1}, {0.06f, 0.14f, 0.08f, 1}, {0.6f, 1, 0.6f, 1}},
    {{0.7f, 0.72f, 0.78f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.95f, 0.95f, 1, 1}},
};

// True within w of the line from a to b. Clamping s to 0..1 keeps the nearest point on the line
// and rounds its ends; w is half the stroke's width. The two ends must differ, as the squared
// length is a divisor.
bool Seg(float x, float y, float ax, float ay, float bx, float by, float w) {
    float vx = bx - ax, vy = by - ay;
    float s = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = x - (ax + s * vx), dy = y - (ay + s * vy);
    return dx * dx + dy * dy < w * w;
}

bool Helmet(float x, float y) {
    float r = std::sqrt(x * x + (y - 0.05f) * (y - 0.05f));
    // A disc of radius 0.56 cut flat at the bottom. Visor and stripe are holes through which the
    // badge's inner colour shows.
    bool shell = r < 0.56f && y > -0.38f;
    bool visor = std::fabs(x) < 0.4f && y > -0.1f && y < 0.14f;
    bool stripe = std::fabs(x) < 0.07f && y > 0.16f;
    return shell && !visor && !stripe;
}

bool Flame(float x, float y) {
    // Half the width at this height: about 0.33 at y = -0.1, narrowing to 0.1 near the tip. The
    // sine below sways the outline sideways.
    float w = 0.42f * std::cos((y + 0.1f) * 1.4f) * (1 - (y + 0.55f) / 1.25f * 0.6f);
    bool outer = y > -0.55f && y < 0.62f && std::fabs(x + 0.08f * std::sin(y * 5)) < std::max(w, 0.0f) + 0.02f;
    bool hole = y > -0.45f && y < 0.1f && std::fabs(x) < 0.12f * (0.1f - y) * 2.2f && y > -0.38f;
    return outer && !hole;
}

bool Star(float x, float y) {
    // The arguments are swapped so that the angle is measured from straight up, which puts one
    // point of the star at the top.
    float a = std::atan2(x, y), r = std::sqrt(x * x + y * y);
    // Folds the angle into one of five equal sectors, with k = 0 in the middle. Adding 2 pi first
    // keeps fmod's argument from being negative.
    float k = std::fmod(a + 2 * kPi, 2 * kPi / 5) - kPi / 5;
    // The edge lies at 0.6 where |k| is pi / 5, the tips, and at about 0.3 where k is 0, the
    // notches between them.
    float edge = 0.6f * std::cos(kPi / 5) / std::cos(k) * (0.62f + 0.38f * std::fabs(k) / (kPi / 5));
    return r < edge * 0.95f;
}

bool Bolt(float x, float y) {
    return Seg(x, y, 0.22f, 0.6f, -0.2f, 0.0f, 0.11f) || Seg(x, y, -0.2f, 0.0f, 0.2f, 0.0f, 0.11f) ||
           Seg(x, y, 0.2f, 0.0f, -0.22f, -0.6f, 0.11f);
}

bool Crown(float x, float y) {
    bool band = std::fabs(x) < 0.5f && y > -0.42f && y < -0.2f;
    bool body = std::fabs(x) < 0.5f && y > -0.3f && y < 0.35f;
    float tip = std::fabs(std::fmod(x + 0.5f + 10, 0.5f) - 0.25f);  // three teeth
    bool teeth = y < 0.35f - tip * 2.4f;
    bool jewel = (x * x + (y - 0.45f) * (y - 0.45f)) < 0.01f || ((x - 0.5f) * (x - 0.5f) + (y - 0.42f) * (y - 0.42f)) < 0.008f ||
                 ((x + 0.5f) * (x + 0.5f) + (y - 0.42f) * (y - 0.42f)) < 0.008f;
    return band || (body && teeth) || jewel;
}

bool Wrenches(float x, float y) {
    auto wrench = [](float u, float v) {
        bool shaft = Seg(u, v, -0.45f, -0.45f, 0.35f, 0.35f, 0.09f);
        float hx = u - 0.42f, hy = v - 0.42f;
        // A disc at the shaft's end with its outer corner cut away as the jaw.
        bool head = hx * hx + hy * hy < 0.045f && !(hx > -0.02f && hy > -0.02f && hx + hy > 0.05f);
        return shaft || head;
    };
    // The second wrench is the first one mirrored in x.
    return wrench(x, y) || wrench(-x, y);
}

using Emblem = bool (*)(float, float);
const Emblem kEmblems[6] = {Helmet, Flame, Star, Bolt, Crown, Wrenches};

std::shared_ptr<Texture> Badge(const std::string& name, int index) {
    // Six emblems per scheme: index 14 is scheme 2 with emblem 2, the star. Indices up to 29 stay
    // inside both tables.
    const Scheme& s = kSchemes[index / 6];
    Emblem emblem = kEmblems[index % 6];
    auto t = std::make_shared<Texture>(kSize, kSize, name);
    t->wrap = Texture::Wrap::Clamp;
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            // Nine samples in a 3 x 3 grid smooth the edges.
            for (int k = 0; k < 9; ++k) {
                float x = (px + (k % 3 + 0.5f) / 3) / kSize * 2 - 1;
                float y = 1 - (py + (k / 3 + 0.5f) / 3) / kSize * 2;
                float d = std::sqrt(x * x + y * y);
                if (d > 0.98f) continue;
                Color c = d > 0.86f ? s.outer : s.inner;
                if (d <= 0.86f) {
                    float glow = 1 + 0.35f * y;  // light from above
                    c = {c.r * glow, c.g * glow, c.b * glow, 1};
                    if (emblem(x, y)) c = s.emblem;
                }
                r += c.r;
                g += c.g;
                b += c.b;
                a += 1;
            }
            // Colour is averaged over the samples inside the badge, and the share of them becomes
            // alpha: 3 of 9 give the full colour at alpha 1/3, so the rim does not darken.
            t->SetPixel(px, py, a > 0 ? Color{r / a, g / a, b / a, a / 9} : Color{0, 0, 0, 0});
        }
    }
    t->Apply();
    return t;
}

}  // namespace

std::shared_ptr<Texture> AvatarSprites::Make(std::string_view name) {
    // Exactly two characters follow the prefix, so "avatar_7" and "avatar_007" are refused.
    if (!name.starts_with("avatar_") || name.size() != 9) return nullptr;
    int index = 0;
    auto [end, error] = std::from_chars(name.data() + 7, name.data() + name.size(), index);
    // The end check refuses a number followed by something else, such as "1x".
    if (error != std::errc{} || end != name.data() + name.size() || index < 0 || index >= Count) return nullptr;
    return Badge(std::string(name), index);
}

}  // namespace crumple
