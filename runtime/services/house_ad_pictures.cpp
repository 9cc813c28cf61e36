/*
 * Paints three small scenes pixel by pixel into textures and pairs each with a title, a tagline
 * and an accent colour. Each scene function takes a blank texture, puts a Painter on it and lays
 * shapes from back to front, since a later shape simply overwrites the pixels below it.
 * HouseAdCreatives keeps its first result for the whole run, so its callers share the same
 * textures, while DrawHouseAdCreatives paints new ones on every call.
 */
#include "runtime/services/house_ad_pictures.h"

#include <algorithm>
#include <cmath>

namespace crumple {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 200;

// Gives a at t = 0 and b at t = 1. The result is opaque whatever alpha the two colours have.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A small canvas with the shapes the pictures are made of; y grows downwards.
class Painter {
public:
    explicit Painter(Texture& t) : t_(t) {}

    // Covers the whole canvas, so it has to come first in a scene. The blend ends at horizonY and
    // stays there: with horizonY 140, row 70 is half way and row 140 and below have the plain
    // horizon colour.
    void Sky(Color top, Color horizon, int horizonY) {
        for (int y = 0; y < t_.height(); ++y) {
            float k = std::min(1.0f, static_cast<float>(y) / static_cast<float>(horizonY));
            for (int x = 0; x < t_.width(); ++x) t_.SetPixel(x, y, Mix(top, horizon, k));
        }
    }
    // The blend runs from far at fromY towards near at the bottom edge. With fromY 140 on a canvas
    // 200 high, the last row is 59/60 of the way.
    void Ground(int fromY, Color near, Color far) {
        for (int y = fromY; y < t_.height(); ++y) {
            float k = static_cast<float>(y - fromY) / static_cast<float>(std::max(1, t_.height() - fromY));
            for (int x = 0; x < t_.width(); ++x) t_.SetPixel(x, y, Mix(far, near, k));
        }
    }
    // x1 and y1 are left out, so 300 to 326 paints 26 columns. The loop bounds do the clipping
    // here, not Put.
    void Rect(int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(t_.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(t_.width(), x1); ++x) t_.SetPixel(x, y, c);
    }
    void Disc(float cx, float cy, float r, Color c) { Ring(cx, cy, 0, r, c); }
    // Tests each pixel of the bounding square by its distance from the centre. Both radii count as
    // inside, and an inner radius of 0 gives a full disc.
    void Ring(float cx, float cy, float inner, float outer, Color c) {
        for (int y = static_cast<int>(cy - outer); y <= static_cast<int>(cy + outer); ++y) {
            for (int x = static_cast<int>(cx - outer); x <= static_cast<int>(cx + outer); ++x) {
                float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                if (d >= inner && d <= outer) Put(x, y, c);
            }
        }
    }
    // A filled triangle, for ramps and sparks.
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
        int x0 = static_cast<int>(std::min({a.x, b.x, c.x})), x1 = static_cast<int>(std::max({a.x, b.x, c.x}));
        int y0 = static_cast<int>(std::min({a.y, b.y, c.y})), y1 = static_cast<int>(std::max({a.y, b.y, c.y}));
        auto side = [](Vector2 p, Vector2 q, float x, float y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // The test is made at the pixel's centre, hence the half.
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                float s1 = side(a, b, px, py), s2 = side(b, c, px, py), s3 = side(c, a, px, py);
                // Inside means on the same side of all three edges. Either sign is accepted, so
                // corners may be given clockwise or anticlockwise. A point on an edge counts as
                // inside, which leaves no seam between the two halves of a Quad.
                bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
                if (inside) Put(x, y, colour);
            }
        }
    }
    // A side view of a car: body, cabin with a window, two wheels; tilt in radians.
    void Car(float cx, float cy, float length, float tilt, Color body) {
        float c = std::cos(tilt), s = std::sin(tilt);
        // Turns the car's own coordinates (u along its length, v downwards, 0,0 in the middle of
        // the body) into canvas ones. As y grows downwards, a negative tilt lifts the right end:
        // length 110 at tilt -0.25 puts it about 13.6 pixels higher than the middle.
        auto at = [&](float u, float v) { return Vector2{cx + u * c - v * s, cy + u * s + v * c}; };
        float h = length * 0.22f;
        Quad(at(-length / 2, -h / 2), at(length / 2, -h / 2), at(length / 2, h / 2), at(-length / 2, h / 2), body);
        Color glass{0.65f, 0.82f, 0.95f, 1};
        // The cabin stands on the body's top edge at -h / 2. The window is a smaller shape painted
        // over it, so it must follow.
        Quad(at(-length * 0.22f, -h / 2), at(length * 0.18f, -h / 2), at(length * 0.1f, -h * 1.25f),
             at(-length * 0.15f, -h * 1.25f), body);
        Quad(at(-length * 0.17f, -h * 0.6f), at(length * 0.12f, -h * 0.6f), at(length * 0.06f, -h * 1.1f),
             at(-length * 0.11f, -h * 1.1f), glass);
        for (float u : {-length * 0.3f, length * 0.3f}) {
            // The wheel centres lie on the body's lower edge, and the light hub goes over the dark
            // tyre.
            Vector2 w = at(u, h / 2);
            Disc(w.x, w.y, h * 0.55f, {0.08f, 0.08f, 0.1f, 1});
            Disc(w.x, w.y, h * 0.25f, {0.75f, 0.75f, 0.78f, 1});
        }
    }

private:
    // Split along the diagonal from a to c, so the corners must follow the outline in order.
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color colour) {
        Triangle(a, b, c, colour);
        Triangle(a, c, d, colour);
    }
    // Drops pixels off the canvas, so discs, rings and triangles may reach past its edges.
    void Put(int x, int y, Color c) {
        if (x >= 0 && y >= 0 && x < t_.width() && y < t_.height()) t_.SetPixel(x, y, c);
    }
    Texture& t_;
};

std::shared_ptr<Texture> NewPicture(const char* name) {
    auto texture = std::make_shared<Texture>(kWidth, kHeight, name);
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

// A car flying off a ramp over a row of boxes, the sun low behind it.
std::shared_ptr<Texture> RampJump() {
    auto t = NewPicture("house_ad_ramp");
    Painter p(*t);
    p.Sky({0.16f, 0.24f, 0.52f}, {0.98f, 0.62f, 0.32f}, 140);
    p.Disc(390, 120, 34, {1, 0.86f, 0.45f});
    p.Ground(140, {0.25f, 0.22f, 0.2f}, {0.42f, 0.36f, 0.3f});
    p.Triangle({40, 160}, {150, 160}, {150, 118}, {0.9f, 0.55f, 0.12f});
    // Boxes 26 wide at steps of 30 leave gaps of 4, and their bottoms are level with the ramp's
    // foot at 160.
    for (int i = 0; i < 5; ++i) p.Rect(300 + i * 30, 136, 326 + i * 30, 160, {0.55f, 0.35f, 0.18f});
    p.Car(230, 78, 110, -0.25f, {0.85f, 0.12f, 0.1f});
    for (int i = 0; i < 4; ++i) p.Rect(120 - i * 22, 96 + i * 6, 150 - i * 22, 99 + i * 6, {1, 1, 1, 1});
    return t;
}

// Two cars meeting head on in an arena, sparks between them.
std::shared_ptr<Texture> Derby() {
    auto t = NewPicture("house_ad_derby");
    Painter p(*t);
    p.Sky({0.08f, 0.08f, 0.16f}, {0.3f, 0.2f, 0.35f}, 120);
    // Six lamps, at x = 20, 110 and so on up to 470.
    for (int x = 20; x < kWidth; x += 90) p.Disc(static_cast<float>(x), 30, 7, {1, 0.95f, 0.7f});
    p.Ground(120, {0.3f, 0.22f, 0.14f}, {0.45f, 0.33f, 0.2f});
    // Painted after the ground, so that it covers the seam at row 120.
    p.Rect(0, 112, kWidth, 122, {0.6f, 0.6f, 0.62f});
    p.Car(170, 150, 130, 0.08f, {0.15f, 0.45f, 0.85f});
    p.Car(315, 148, 130, -0.1f, {0.95f, 0.75f, 0.1f});
    Color spark{1, 0.9f, 0.3f, 1};
    p.Triangle({240, 120}, {262, 138}, {246, 146}, spark);
    p.Triangle({250, 150}, {232, 108}, {258, 128}, {1, 0.55f, 0.1f});
    p.Disc(246, 134, 9, {1, 1, 0.85f});
    return t;
}

// A loop of track with a car at its top.
std::shared_ptr<Texture> Loop() {
    auto t = NewPicture("house_ad_loop");
    Painter p(*t);
    p.Sky({0.3f, 0.62f, 0.95f}, {0.78f, 0.9f, 1}, 150);
    p.Disc(70, 40, 22, {1, 1, 0.9f});
    p.Ground(150, {0.22f, 0.5f, 0.2f}, {0.38f, 0.62f, 0.3f});
    // The band's lowest point is 92 + 62 = 154, inside the track drawn next from 148 to 156, so
    // the two join.
    p.Ring(250, 92, 50, 62, {0.85f, 0.85f, 0.9f});
    p.Rect(60, 148, 430, 156, {0.85f, 0.85f, 0.9f});
    p.Car(250, 22, 60, 3.14159f, {0.1f, 0.75f, 0.4f});
    return t;
}

}  // namespace

std::vector<HouseAdCreative> DrawHouseAdCreatives() {
    return {
        {"RAMP JUMP ARENAS", "Fly off the ramp and flatten everything you land on!", {1, 0.62f, 0.1f}, RampJump()},
        {"DEMOLITION DERBY", "Last car standing wins. Ram them all!", {0.35f, 0.65f, 1}, Derby()},
        {"STUNT PARK", "Loops, drops and airtime. Chain the combo!", {0.3f, 0.85f, 0.45f}, Loop()},
    };
}

const std::vector<HouseAdCreative>& HouseAdCreatives() {
    static const std::vector<HouseAdCreative> creatives = DrawHouseAdCreatives();
    return creatives;
}

}  // namespace crumple
