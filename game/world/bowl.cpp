/*
 * Builds a banked ring wall with openings as two meshes, the walls and a painted rim band. Prepare
 * turns the gap angles into spans of wall, sweeps the bank's cross-section along them and closes
 * their ends. BankHeightAt and WallAt answer questions about the same shape, and share the height
 * curve and gap width with the mesh so that both agree.
 */
#include "game/world/bowl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kBankSteps = 10;
constexpr float kRimBand = 0.5f;  // the painted band along the rim's inner edge

// Brings an angle to the range -pi to pi, so a difference across north stays small: 350 less 10
// degrees becomes -20, not 340.
float Wrapped(float radians) { return std::remainder(radians, 2 * kPi); }

// Angle 0 points along +z and grows towards +x.
Vector3 Polar(float angle, float r, float y) { return {r * std::sin(angle), y, r * std::cos(angle)}; }

}  // namespace

// The curve starts level with the floor and steepens outwards: with radii 40 and 60 and height 10,
// r = 50 gives t = 0.5 and a height of 2.5. Inside the inner radius it is 0, beyond the outer one
// the full height.
float Bowl::BankHeightAt(float r) const {
    float t = std::clamp((r - innerRadius) / (outerRadius - innerRadius), 0.0f, 1.0f);
    return height * t * t;
}

// The gap's width is measured along the inner circle: width 10 at radius 50 gives 0.1 radians to
// each side. The cap keeps one gap to at most half the circle.
float Bowl::GapHalfAngle() const { return std::min(gapWidth / 2 / innerRadius, kPi / 2); }

bool Bowl::WallAt(float degrees) const {
    for (float gap : gaps) {
        if (std::fabs(Wrapped((degrees - gap) * kDeg2Rad)) < GapHalfAngle()) return false;
    }
    return true;
}

void Bowl::Prepare() {
    // BankHeightAt divides by the difference of the radii, so this must be settled before the bank
    // is sampled.
    if (outerRadius <= innerRadius + 1) {
        world::ReportField(*this, "Bowl", "outerRadius", "must be at least 1 beyond innerRadius; built 10 beyond it");
        outerRadius = innerRadius + 10;
    }
    // The spans of wall between the gaps, as [from, to] angles in radians.
    std::vector<std::pair<float, float>> spans;
    if (gaps.empty()) {
        spans.push_back({0, 2 * kPi});
    } else {
        std::vector<float> sorted;
        // Angles go to 0 to 2 pi before sorting, so that neighbours in the list are neighbours on
        // the ring.
        for (float g : gaps) sorted.push_back(Wrapped(g * kDeg2Rad) + (Wrapped(g * kDeg2Rad) < 0 ? 2 * kPi : 0));
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            float from = sorted[i] + GapHalfAngle();
            // The last span runs on to the first gap one turn later. Gaps at 90 and 270 degrees
            // with a half angle of 0.1 give spans of about 1.67 to 4.61 and 4.81 to 7.75.
            float to = (i + 1 < sorted.size() ? sorted[i + 1] : sorted[0] + 2 * kPi) - GapHalfAngle();
            // Overlapping or repeated gaps leave a span of no or negative length, which is
            // dropped.
            if (to > from + 1e-3f) spans.push_back({from, to});
        }
    }
    // The bank's cross-section from the floor to the rim, then the rim and the outer face.
    std::vector<Vector2> bank;
    for (int i = 0; i <= kBankSteps; ++i) {
        float r = innerRadius + (outerRadius - innerRadius) * static_cast<float>(i) / kBankSteps;
        bank.push_back({r, BankHeightAt(r)});
    }
    const float back = outerRadius + rim;
    world::PieceBuilder walls, band;
    for (auto [from, to] : spans) {
        // Steps follow the span's share of the circle: 64 segments over 1 radian give 10.2,
        // rounded up to 11.
        int steps = std::max(2, static_cast<int>(std::ceil(static_cast<float>(segments) * (to - from) / (2 * kPi))));
        auto angle = [&](float v) { return from + (to - from) * v; };
        walls.Grid(steps, kBankSteps, [&](float u, float v) {
            // Rounded, since a product just under a whole number would otherwise be cut to the
            // point before.
            Vector2 p = bank[static_cast<std::size_t>(std::lround(u * kBankSteps))];
            return Polar(angle(v), p.x, p.y);
        });
        band.Grid(steps, 1, [&](float u, float v) { return Polar(angle(v), outerRadius + kRimBand * u, height); });
        walls.Grid(steps, 1, [&](float u, float v) { return Polar(angle(v), outerRadius + kRimBand + (rim - kRimBand) * u, height); });
        walls.Grid(steps, 1, [&](float u, float v) { return Polar(angle(v), back, height * (1 - u)); });
        // Close the ends of a span beside its gaps.
        for (float end : {from, to}) {
            // The tangent at this end, turned to point out of the wall and into the gap.
            Vector3 side = Polar(end + kPi / 2, 1, 0) * (end == from ? -1.0f : 1.0f);
            std::vector<Vector2> section = bank;
            // Adding the rim's back corner lets the strips below, each from the ground up to the
            // profile, close the part under the rim as well.
            section.push_back({back, height});
            for (std::size_t i = 0; i + 1 < section.size(); ++i) {
                Vector2 p = section[i], q = section[i + 1];
                walls.Face(Polar(end, p.x, 0), Polar(end, p.x, p.y), Polar(end, q.x, q.y), Polar(end, q.x, 0), side);
            }
        }
    }
    world::AddPart(gameObject(), "Walls", walls.Build("BowlWalls"), world::Surface(material), true);
    world::AddPart(gameObject(), "Rim", band.Build("BowlRim"), world::Surface(rimMaterial), false);
}

void Bowl::Describe(ComponentClass<Bowl>& c) {
    world::FloatField(c, "innerRadius", &Bowl::innerRadius, 5, 500);
    world::FloatField(c, "outerRadius", &Bowl::outerRadius, 6, 520);
    world::FloatField(c, "height", &Bowl::height, 0.5f, 40);
    world::FloatField(c, "rim", &Bowl::rim, 0.5f, 20);
    world::IntField(c, "segments", &Bowl::segments, 8, 512);
    c.Field("gaps", &Bowl::gaps);
    world::FloatField(c, "gapWidth", &Bowl::gapWidth, 2, 100);
    world::SurfaceField(c, "material", &Bowl::material);
    world::SurfaceField(c, "rimMaterial", &Bowl::rimMaterial);
}

}  // namespace crumple
