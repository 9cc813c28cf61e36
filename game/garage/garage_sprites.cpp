/*
 * Turns picture names into textures by testing sample points against small shape functions.
 * GarageSprites::Get() answers from its cache; on a miss Make() picks the shape, colour and size
 * for the name and Draw() fills the pixels. The shapes know nothing of pixels, only of a square
 * from -1 to 1, so one shape can serve different texture sizes. Names not drawn here are passed on
 * to the rim sprites and then to the avatar sprites.
 */
#include "game/garage/garage_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "game/garage/avatar_sprites.h"
#include "game/garage/rim_sprites.h"

namespace crumple {
namespace {

constexpr int kIconSize = 128;

// Inside-tests in the unit square (-1..1 both ways, y up).
using Shape = std::function<bool(float x, float y)>;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Each pixel covered by its share of 4x4 samples: soft, even edges.
std::shared_ptr<Texture> Draw(const std::string& name, int w, int h, Color color, const Shape& inside) {
    auto t = std::make_shared<Texture>(w, h, name);
    t->wrap = Texture::Wrap::Clamp;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            int hits = 0;
            for (int s = 0; s < 16; ++s) {
                // The remainder of s picks the sample's column and the quotient its row, each at
                // the middle of a quarter pixel. At width 64 the first sample lies at 0.125 / 64 *
                // 2 - 1, about -0.996. The y formula is turned round because pixel rows run
                // downward here while the shapes have y up.
                float x = (px + (s % 4 + 0.5f) / 4) / w * 2 - 1;
                float y = 1 - (py + (s / 4 + 0.5f) / 4) / h * 2;
                hits += inside(x, y) ? 1 : 0;
            }
            // Only the alpha follows the cover: 8 hits of 16 give half of it. The colour is
            // written even where nothing is hit, so soft edges do not blend toward another colour.
            t->SetPixel(px, py, {color.r, color.g, color.b, color.a * hits / 16.0f});
        }
    }
    t->Apply();
    return t;
}

bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }

// Centred on the origin, with half sizes hw and hh; callers move it by shifting the point, so y +
// 0.2 puts the centre at -0.2. Only a point beyond the inner rectangle in both directions is held
// to the corner's circle. The radius must be above zero, or the last test fails everywhere.
bool InRoundRect(float x, float y, float hw, float hh, float r) {
    float dx = std::max(std::fabs(x) - (hw - r), 0.0f), dy = std::max(std::fabs(y) - (hh - r), 0.0f);
    return std::fabs(x) < hw && std::fabs(y) < hh && dx * dx + dy * dy < r * r;
}

// Distance from (x, y) to the segment a-b under `width`.
bool NearSegment(float x, float y, float ax, float ay, float bx, float by, float width) {
    float vx = bx - ax, vy = by - ay;
    // The nearest point is kept between the two ends, which rounds them off. `width` is thus half
    // the stroke's thickness, and a and b must differ, or this divides by zero.
    float s = Clamp01(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy));
    float dx = x - (ax + s * vx), dy = y - (ay + s * vy);
    return dx * dx + dy * dy < width * width;
}

bool Gear(float x, float y) {
    float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    // The cosine peaks eight times a turn, which makes eight teeth. The limit of 0.1 instead of 0
    // leaves the teeth a little narrower than the gaps.
    float tooth = std::cos(8 * a) > 0.1f ? 0.92f : 0.72f;
    return r < tooth && r > 0.28f;
}

bool Bottle(float x, float y) {
    // The body reaches up to 0.5 while the neck starts at 0.4, and the neck runs on into the cap
    // from 0.72, so the parts join without a gap. The bolt is cut from the body only.
    bool body = InRoundRect(x, y + 0.2f, 0.4f, 0.7f, 0.3f);
    bool neck = std::fabs(x) < 0.16f && y > 0.4f && y < 0.78f;
    bool cap = InRoundRect(x, y - 0.84f, 0.26f, 0.12f, 0.06f);
    bool bolt = NearSegment(x, y, 0.12f, 0.25f, -0.1f, -0.15f, 0.07f) || NearSegment(x, y, -0.1f, -0.15f, 0.12f, -0.1f, 0.07f) ||
                NearSegment(x, y, 0.12f, -0.1f, -0.08f, -0.55f, 0.07f);
    return (body && !bolt) || neck || cap;
}

bool SteeringWheel(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    bool rim = r < 0.92f && r > 0.7f;
    bool hub = r < 0.24f;
    bool spokes = NearSegment(x, y, -0.75f, 0.05f, 0.75f, 0.05f, 0.09f) || NearSegment(x, y, 0, 0, 0, -0.75f, 0.09f);
    return rim || hub || spokes;
}

bool Shield(float x, float y) {
    float top = 0.86f - 0.08f * x * x;
    // Full width down to y = -0.1, then narrowing evenly to a point at -0.95. At -0.1 the factor
    // is 0.85 / 0.85 = 1, so the two parts meet without a step.
    float half = y > -0.1f ? 0.78f : 0.78f * Clamp01((y + 0.95f) / 0.85f);
    bool outer = y < top && y > -0.95f && std::fabs(x) < half;
    bool cross = (std::fabs(x) < 0.1f && y > -0.55f && y < 0.6f) || (std::fabs(y - 0.2f) < 0.1f && std::fabs(x) < 0.45f);
    return outer && !cross;
}

bool Rim(float x, float y) {
    float r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    bool tyre = r < 0.95f && r > 0.74f;
    bool lip = r < 0.66f && r > 0.56f;
    bool hub = r < 0.18f;
    bool spoke = r < 0.6f && std::fabs(std::sin(2.5f * a)) * r < 0.08f && std::cos(2.5f * a) > 0;
    return tyre || lip || hub || spoke;
}

bool PaintDrop(float x, float y) {
    // A drop: round at the foot, pointed at the top.
    bool round = InCircle(x, y, 0, -0.3f, 0.6f);
    // The half width shrinks from about 0.65 at the circle's centre to 0 at y = 0.95, which draws
    // the tip over the round foot.
    bool point = y > -0.3f && y < 0.95f && std::fabs(x) < 0.6f * (0.95f - y) / 1.25f * 1.08f;
    bool shine = InCircle(x, y, -0.22f, -0.38f, 0.14f);
    return (round || point) && !shine;
}

bool Coin(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    // Despite the name this holds the inner disc too: what is left clear is the thin circle
    // between 0.66 and 0.78.
    bool ring = r < 0.95f && (r > 0.78f || r < 0.66f);
    bool bar = std::fabs(x) < 0.09f && std::fabs(y) < 0.42f;
    return ring && !bar;
}

bool Video(float x, float y) {
    bool screen = InRoundRect(x, y, 0.95f, 0.66f, 0.18f);
    // A triangle pointing right: its half height is 0.7 * 0.62 = 0.434 at the left side and 0 at x
    // = 0.42.
    bool play = x > -0.28f && x < 0.42f && std::fabs(y) < (0.42f - x) * 0.62f;
    return screen && !play;
}

bool ArrowUp(float x, float y) {
    bool head = y > 0.05f && y < 0.95f && std::fabs(x) < (0.95f - y) * 0.95f;
    // The shaft runs up to 0.1, past the head's foot at 0.05, so no clear line shows between them.
    bool shaft = std::fabs(x) < 0.3f && y > -0.95f && y <= 0.1f;
    return head || shaft;
}

// A five-pointed star, point up: inside the polygon of its ten corners (even-odd rule).
bool Star(float x, float y) {
    constexpr float kPi = 3.14159265f;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the first edge closes the outline. Even
    // corners lie at radius 1 and odd ones at 0.42.
    for (int i = 0, j = 9; i < 10; j = i++) {
        float ri = i % 2 ? 0.42f : 1.0f, rj = j % 2 ? 0.42f : 1.0f;
        float ai = kPi / 2 + i * kPi / 5, aj = kPi / 2 + j * kPi / 5;
        float xi = ri * std::cos(ai), yi = ri * std::sin(ai) - 0.08f, xj = rj * std::cos(aj), yj = rj * std::sin(aj) - 0.08f;
        // An edge counts only if its ends lie on different sides of y. That also leaves out level
        // edges, for which the division would be by zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool Padlock(float x, float y) {
    bool body = InRoundRect(x, y + 0.3f, 0.72f, 0.55f, 0.16f);
    float r = std::sqrt(x * x + (y - 0.25f) * (y - 0.25f));
    // The shackle starts at 0.2, just below the body's top at 0.25, so the two overlap.
    bool shackle = y > 0.2f && r < 0.55f && r > 0.36f;
    bool keyhole = InCircle(x, y, 0, -0.22f, 0.13f) || (std::fabs(x) < 0.06f && y < -0.22f && y > -0.52f);
    return (body || shackle) && !keyhole;
}

bool Check(float x, float y) {
    return NearSegment(x, y, -0.7f, 0.0f, -0.22f, -0.55f, 0.16f) || NearSegment(x, y, -0.22f, -0.55f, 0.75f, 0.6f, 0.16f);
}

std::shared_ptr<Texture> Bar(const std::string& name, Color color) {
    // The square is stretched over 32 by 64 pixels, so the corners come out about 5.6 pixels wide
    // and 11.2 high.
    return Draw(name, 32, 64, color, [](float x, float y) { return InRoundRect(x, y, 1, 1, 0.35f); });
}

std::shared_ptr<Texture> Back(const std::string& name, Color fill, Color edge) {
    // A card with a coloured edge along its foot.
    auto t = Draw(name, 128, 96, fill, [](float x, float y) { return InRoundRect(x, y, 1, 1, 0.22f) && y > -0.84f; });
    // Both drawings use the same outline and are split at y = -0.84. On 96 rows that falls into
    // row 88, so the edge takes roughly the last eight rows.
    auto strip = Draw(name, 128, 96, edge, [](float x, float y) { return InRoundRect(x, y, 1, 1, 0.22f) && y <= -0.84f; });
    for (int py = 0; py < t->height(); ++py)
        for (int px = 0; px < t->width(); ++px) {
            Color s = strip->GetPixel(px, py);
            if (s.a > 0) t->SetPixel(px, py, s);
        }
    // Draw() applied the card before the strip was copied in, so the changed pixels need applying
    // again.
    t->Apply();
    return t;
}

std::shared_ptr<Texture> Make(std::string_view name) {
    const Color white = Color::white();
    const std::string n(name);
    if (name == "upgrade_engine") return Draw(n, kIconSize, kIconSize, white, Gear);
    if (name == "upgrade_nitro") return Draw(n, kIconSize, kIconSize, white, Bottle);
    if (name == "upgrade_control") return Draw(n, kIconSize, kIconSize, white, SteeringWheel);
    if (name == "upgrade_durability") return Draw(n, kIconSize, kIconSize, white, Shield);
    if (name == "upgrade_wheels") return Draw(n, kIconSize, kIconSize, white, Rim);
    if (name == "upgrade_paint") return Draw(n, kIconSize, kIconSize, white, PaintDrop);
    if (name == "icon_money") return Draw(n, 64, 64, white, Coin);
    if (name == "icon_video") return Draw(n, 64, 64, white, Video);
    if (name == "arrow_up") return Draw(n, 64, 64, white, ArrowUp);
    if (name == "checkmark") return Draw(n, 64, 64, white, Check);
    if (name == "star") return Draw(n, 64, 64, white, Star);
    if (name == "padlock") return Draw(n, 64, 64, white, Padlock);
    if (name == "bar_empty") return Bar(n, {0.22f, 0.23f, 0.26f, 1});
    if (name == "bar_full") return Bar(n, {1, 0.62f, 0.1f, 1});
    if (name == "bar_ping") return Bar(n, {1, 0.9f, 0.45f, 1});
    if (name == "upgrade_back") return Back(n, {0.1f, 0.1f, 0.12f, 0.92f}, {0.3f, 0.31f, 0.35f, 1});
    if (name == "upgrade_back_chosen") return Back(n, {0.16f, 0.14f, 0.1f, 0.96f}, {1, 0.62f, 0.1f, 1});
    // The fallbacks are asked only after the garage's own names, so a name listed above wins over
    // the same name there.
    if (auto rim = RimSprites::Make(name)) return rim;
    return AvatarSprites::Make(name);
}

}  // namespace

std::shared_ptr<Texture> GarageSprites::Get(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without building a string. The
    // map lives as long as the program and has no lock, so calls must not overlap between threads.
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> drawn;
    auto it = drawn.find(name);
    if (it != drawn.end()) return it->second;
    std::shared_ptr<Texture> t = Make(name);
    // An unknown name is not remembered, so it goes through Make() again on the next call.
    if (t) drawn.emplace(std::string(name), t);
    return t;
}

}  // namespace crumple
