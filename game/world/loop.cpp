#include "game/world/loop.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kRailThickness = 0.25f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kSubsteps = 32;

}  // namespace

float Loop::trackLength() const {
    // The bend's curvature rises linearly over `easing` of each half to that of the top arc,
    // so the whole turn is the top arc's curvature over (1 - easing / 2) of the length.
    return kTau * radius / (1 - easing / 2);
}

void Loop::MakeLine() {
    const float length = trackLength(), topCurvature = 1 / radius;
    auto curvature = [&](float t) {
        float fromEnd = std::min(t, 1 - t) * 2;  // 0 at either end, 1 at the top
        return easing > 0 ? topCurvature * std::min(fromEnd / easing, 1.0f) : topCurvature;
    };
    const int steps = segments * kSubsteps;
    const float ds = length / static_cast<float>(steps);
    line_.assign(1, LinePoint{0, 0, 0});
    LinePoint p{0, 0, 0};
    for (int i = 0; i < steps; ++i) {
        // Midpoint rule: turn half the step's bend, walk the step, turn the other half.
        float bend = curvature((static_cast<float>(i) + 0.5f) / static_cast<float>(steps)) * ds;
        float mid = p.heading + bend / 2;
        p.z += std::cos(mid) * ds;
        p.y += std::sin(mid) * ds;
        p.heading += bend;
        if ((i + 1) % kSubsteps == 0) line_.push_back(p);
    }
    // Swept sideways by `drift_` over the length and turned so the way in runs along +z, the
    // way out lies the separation to the side of it: d = drift (L - z_out) / sqrt(L² + drift²).
    float ahead = length - line_.back().z, d = separation();
    drift_ = d * length / std::sqrt(std::max(ahead * ahead - d * d, 1e-3f));
    float angle = std::atan2(drift_, length);
    cosTurn_ = std::cos(angle);
    sinTurn_ = std::sin(angle);
}

Loop::LinePoint Loop::LineAt(float turn) const {
    float at = std::clamp(turn, 0.0f, 1.0f) * static_cast<float>(line_.size() - 1);
    auto i = std::min(static_cast<std::size_t>(at), line_.size() - 2);
    float f = at - static_cast<float>(i);
    const LinePoint &a = line_[i], &b = line_[i + 1];
    return {a.z + (b.z - a.z) * f, a.y + (b.y - a.y) * f, a.heading + (b.heading - a.heading) * f};
}

Vector3 Loop::Placed(Vector3 swept) const {
    return {swept.x * cosTurn_ - swept.z * sinTurn_, swept.y, swept.x * sinTurn_ + swept.z * cosTurn_};
}

Vector3 Loop::SweptPoint(float across, float turn, float lift) const {
    LinePoint p = LineAt(turn);
    Vector3 up{0, std::cos(p.heading), -std::sin(p.heading)};
    return Vector3{drift_ * turn + across * width / 2, p.y, p.z} + up * lift;
}

Vector3 Loop::CentreAt(float turn) const { return Placed(SweptPoint(0, std::clamp(turn, 0.0f, 1.0f), 0)); }

Vector3 Loop::UpAt(float turn) const {
    float heading = LineAt(turn).heading;
    return Placed({0, std::cos(heading), -std::sin(heading)});
}

void Loop::Prepare() {
    MakeLine();
    float ahead = trackLength() - line_.back().z;
    if (separation() < width + 2 * kRailThickness || separation() > ahead * 0.8f) {
        world::ReportField(*this, "Loop", "offset",
                           "must leave the rails of the way in and out clear of each other and stay within the loop's "
                           "reach; built at the width and 1.5");
        offset = 0;
        MakeLine();
    }
    auto at = [&](float across, float turn, float lift) { return Placed(SweptPoint(across, turn, lift)); };
    // Each sheet is a grid along the track (v) and across it (u); u runs the way that turns
    // its faces out of the solid.
    auto sheet = [&](world::PieceBuilder& b, int across, const std::function<Vector3(float, float)>& point) {
        b.Grid(segments, across, point);
    };
    const float out = 2 * kRailThickness / width;  // a rail's thickness in the across measure
    world::PieceBuilder track;
    sheet(track, 4, [&](float u, float v) { return at(1 - 2 * u, v, 0); });  // faces the middle
    // The underside runs under the rails too; the rails close the sides.
    sheet(track, 2, [&](float u, float v) { return at((2 * u - 1) * (1 + out), v, -thickness); });
    world::AddPart(gameObject(), "Track", track.Build("LoopTrack"), world::Surface(material), true);

    world::PieceBuilder rails;
    for (float side : {-1.0f, 1.0f}) {
        float inner = side, far = side * (1 + out);
        float from = side > 0 ? 1.0f : 0.0f;  // turns the sheets of the right rail the other way
        auto flip = [&](float u) { return std::fabs(from - u); };
        // The face towards the track, the top, and the face outside.
        sheet(rails, 1, [&](float u, float v) { return at(inner, v, railHeight * flip(u)); });
        sheet(rails, 1, [&](float u, float v) { return at(inner + (far - inner) * flip(u), v, railHeight); });
        sheet(rails, 1, [&](float u, float v) { return at(far, v, railHeight - (railHeight + thickness) * flip(u)); });
    }
    world::AddPart(gameObject(), "Rails", rails.Build("LoopRails"), world::Surface(railMaterial), true);
}

void Loop::Describe(ComponentClass<Loop>& c) {
    world::FloatField(c, "radius", &Loop::radius, 4, 40);
    world::FloatField(c, "easing", &Loop::easing, 0, 1);
    world::FloatField(c, "width", &Loop::width, 3, 20);
    world::FloatField(c, "offset", &Loop::offset, 0, 60);
    world::FloatField(c, "thickness", &Loop::thickness, 0.1f, 3);
    world::FloatField(c, "railHeight", &Loop::railHeight, 0.1f, 3);
    world::IntField(c, "segments", &Loop::segments, 16, 256);
    world::SurfaceField(c, "material", &Loop::material);
    world::SurfaceField(c, "railMaterial", &Loop::railMaterial);
}

}  // namespace crumple
