/*
 * Turns a car's size and body style into a surface measured by t along the car. The constructor
 * fixes axles, wheels and roof-line keys; Bottom, Top and HalfWidth then give the extent of a
 * section, and a superellipse is stretched over it. Surface walks that curve by angle for Loft,
 * while SideAt and TopAt solve it for a height or a sideways offset, so panels placed through them
 * follow the body.
 */
#include "game/content/body_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/content/mesh_builder.h"

namespace crumple {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRoundness = 5;  // superellipse exponent: 2 is an ellipse, large is a box

// Clamping s holds a and b beyond the ends, and the slope is zero at both, so neighbouring spans
// of the roof line join without a kink.
float Smooth(float a, float b, float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    return a + (b - a) * s * s * (3 - 2 * s);
}

// The sign is set aside because pow of a negative base with a fractional exponent is NaN.
float SignedPow(float v, float e) { return std::copysign(std::pow(std::fabs(v), e), v); }

}  // namespace

BodyShape::BodyShape(const CarEntry& car)
    : length(car.size.z), width(car.size.x), height(car.size.y), profile(ProfileOf(car.bodyStyle)) {
    wheelRadius = profile.wheelRadius;
    tyreWidth = std::clamp(0.2f + 0.1f * (width - 1.6f), 0.18f, 0.3f);
    frontAxleZ = Z(0.81f);
    rearAxleZ = Z(0.18f);
    // Leaves the tyre's outer face 3 cm inside the body: 1.8 m wide gives a 0.22 m tyre and 0.9 -
    // 0.11 - 0.03 = 0.76.
    trackHalf = 0.5f * width - 0.5f * tyreWidth - 0.03f;
    const BodyProfile& p = profile;
    float deck = p.deck * height, roof = p.roof * height, nose = p.nose * height;
    // At least as high as the nose, so the hood does not fall towards the windscreen.
    float hoodRear = std::max(Belt() + 0.02f * height, nose);
    topKeys_ = {{0.0f, deck - 0.05f}, {0.03f, deck},      {p.rearWindowBase, deck}, {p.roofRear, roof},
                {p.roofFront, roof},  {p.windscreenBase, hoodRear}, {0.97f, nose}, {1.0f, nose - 0.06f}};
    // Top needs ascending keys, and a van's rear window starts at 0.01, before the fixed key at
    // 0.03.
    std::stable_sort(topKeys_.begin(), topKeys_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

float BodyShape::Top(float t) const {
    const auto& keys = topKeys_;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        auto [t0, y0] = keys[i - 1];
        auto [t1, y1] = keys[i];
        // The first key at or past t closes the span; one shorter than 1e-4 takes its later height
        // instead of dividing by almost nothing.
        if (t <= t1) return t1 - t0 < 1e-4f ? y1 : Smooth(y0, y1, (t - t0) / (t1 - t0));
    }
    return keys.back().second;
}

float BodyShape::Bottom(float t) const {
    float y = profile.clearance;
    if (t < 0.06f) y += (0.06f - t) / 0.06f * 0.12f;
    if (t > 0.92f) y += (t - 0.92f) / 0.08f * 0.15f;
    float z = Z(t), r = wheelRadius + 0.05f;
    for (float axle : {frontAxleZ, rearAxleZ}) {
        float dz = std::fabs(z - axle);
        // The arch is a circle 5 cm larger than the wheel about the hub: a 0.32 m wheel lifts the
        // underside to 0.32 + 0.37 = 0.69 m over the axle.
        if (dz < r) y = std::max(y, wheelRadius + std::sqrt(r * r - dz * dz));
    }
    // Keeps each section at least 15 cm high, since SideAt divides by that height.
    return std::min(y, Top(t) - 0.15f);
}

float BodyShape::Taper(float t) const {
    if (t > 0.9f) {
        float s = (t - 0.9f) / 0.1f;
        return 1 - 0.18f * s * s;
    }
    if (t < 0.08f) {
        float s = (0.08f - t) / 0.08f;
        return 1 - 0.12f * s * s;
    }
    return 1;
}

float BodyShape::HalfWidth(float t, float y) const {
    float base = 0.5f * width * Taper(t);
    float belt = Belt(), roof = profile.roof * height;
    // Also guards the division below when the roof is no higher than the belt.
    if (y <= belt || roof <= belt) return base;
    return Smooth(base, base * profile.roofWidth, (y - belt) / (roof - belt));
}

Vector3 BodyShape::Surface(float t, float angle) const {
    // With exponent 2/n, |cx|^n + |cy|^n equals cos² + sin² = 1, which puts the point on the
    // superellipse.
    float cx = SignedPow(std::cos(angle), 2 / kRoundness);
    float cy = SignedPow(std::sin(angle), 2 / kRoundness);
    float bottom = Bottom(t), top = Top(t);
    float y = bottom + 0.5f * (cy + 1) * (top - bottom);
    return {cx * HalfWidth(t, y), y, Z(t)};
}

Vector3 BodyShape::SideAt(float t, float y, float side) const {
    float bottom = Bottom(t), top = Top(t);
    // A y outside the section clamps to cy = ±1, where cx is 0: the point lands on the centre line
    // but keeps the y asked for.
    float cy = std::clamp(2 * (y - bottom) / (top - bottom) - 1, -1.0f, 1.0f);
    float cx = std::pow(1 - std::pow(std::fabs(cy), kRoundness), 1 / kRoundness);
    return {side * cx * HalfWidth(t, y), y, Z(t)};
}

Vector3 BodyShape::TopAt(float t, float x) const {
    float bottom = Bottom(t), top = Top(t);
    // Capped below 1 so that an x beyond the edge cannot make the base of the root negative.
    float cx = std::min(std::fabs(x) / HalfWidth(t, top), 0.999f);
    float cy = std::pow(1 - std::pow(cx, kRoundness), 1 / kRoundness);
    return {x, bottom + 0.5f * (cy + 1) * (top - bottom), Z(t)};
}

Vector3 BodyShape::Outward(float t, Vector3 point) const {
    Vector3 axis{0, 0.5f * (Bottom(t) + Top(t)), Z(t)};
    Vector3 d = point - axis;
    d.z = 0;
    return d.normalized();
}

// Needs at least two stations, as t divides by stations - 1. Ring k starts at vertex k * around,
// and the two cap centres follow all the rings.
std::shared_ptr<Mesh> BodyShape::Loft(const std::string& name, int stations, int around) const {
    MeshBuilder b(name);
    for (int k = 0; k < stations; ++k) {
        float t = float(k) / float(stations - 1);
        for (int i = 0; i < around; ++i) {
            float angle = -0.5f * kPi + 2 * kPi * float(i) / float(around);
            b.Vertex(Surface(t, angle), {t, float(i) / float(around)});
        }
    }
    for (int k = 0; k + 1 < stations; ++k) {
        for (int i = 0; i < around; ++i) {
            int j = (i + 1) % around;
            b.Quad(k * around + i, k * around + j, (k + 1) * around + j, (k + 1) * around + i);
        }
    }
    for (int end : {0, stations - 1}) {
        float t = end == 0 ? 0.0f : 1.0f;
        int centre = b.Vertex({0, 0.5f * (Bottom(t) + Top(t)), Z(t)}, {t, 0.5f});
        for (int i = 0; i < around; ++i) {
            int a = end * around + i, c = end * around + (i + 1) % around;
            // The ends face opposite ways, so their triangles wind in opposite orders.
            if (end == 0) b.Triangle(centre, c, a); else b.Triangle(centre, a, c);
        }
    }
    return b.Finish();
}

}  // namespace crumple
