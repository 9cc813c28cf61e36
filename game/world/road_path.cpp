#include "game/world/road_path.h"

#include <algorithm>
#include <cmath>

namespace crumple {
namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
Vector2 Unit(Vector2 v) {
    float l = Length(v);
    return l > 1e-6f ? v * (1 / l) : Vector2{1, 0};
}
// To the right of a direction on the ground plan (x east, z north): north's right is east.
Vector2 RightOf(Vector2 d) { return {d.y, -d.x}; }

constexpr float kMaxMitre = 2.5f;  // a very sharp corner is cut rather than spiking out

}  // namespace

RoadPath::RoadPath(const std::vector<LinePoint>& points, bool closed, float step) {
    std::vector<LinePoint> corners = points;
    if (closed && corners.size() > 2) corners.push_back(corners.front());
    std::size_t n = corners.size();
    auto plan = [&](std::size_t i) { return Vector2{corners[i].x, corners[i].z}; };
    // The across direction at each corner: the mean of the two segments' rights, lengthened
    // so the edges stay parallel to both.
    auto cornerAcross = [&](std::size_t i) {
        bool first = i == 0, last = i + 1 == n;
        bool joined = closed && n > 3 && (first || last);
        Vector2 in = first ? (joined ? Unit(plan(n - 1) - plan(n - 2)) : Unit(plan(1) - plan(0)))
                           : Unit(plan(i) - plan(i - 1));
        Vector2 out = last ? (joined ? Unit(plan(1) - plan(0)) : in) : Unit(plan(i + 1) - plan(i));
        Vector2 r = Unit(RightOf(in) + RightOf(out));
        float c = Dot(r, RightOf(out));
        return r * (1 / std::max(c, 1 / kMaxMitre));
    };
    float distance = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vector2 a = plan(i), b = plan(i + 1);
        float len = Length(b - a);
        if (len < 1e-4f) continue;  // a repeated point
        Vector2 across = RightOf(Unit(b - a));
        Vector2 fromA = cornerAcross(i), toB = cornerAcross(i + 1);
        int steps = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = samples_.empty() ? 0 : 1; k <= steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps);
            RoadSample s;
            s.at = a + (b - a) * t;
            s.across = k == 0 ? fromA : k == steps ? toB : across;
            s.distance = distance + len * t;
            if (corners[i].hasY && corners[i + 1].hasY) s.height = corners[i].y + (corners[i + 1].y - corners[i].y) * t;
            samples_.push_back(s);
        }
        distance += len;
    }
    if (samples_.empty()) return;
    lo_ = hi_ = samples_[0].at;
    for (const RoadSample& s : samples_) {
        lo_ = {std::min(lo_.x, s.at.x), std::min(lo_.y, s.at.y)};
        hi_ = {std::max(hi_.x, s.at.x), std::max(hi_.y, s.at.y)};
    }
}

RoadSample RoadPath::At(float distance) const {
    if (samples_.empty()) return {};
    if (distance <= samples_.front().distance) return samples_.front();
    if (distance >= samples_.back().distance) return samples_.back();
    auto it = std::lower_bound(samples_.begin(), samples_.end(), distance,
                               [](const RoadSample& s, float d) { return s.distance < d; });
    const RoadSample& b = *it;
    const RoadSample& a = *(it - 1);
    float t = (distance - a.distance) / std::max(b.distance - a.distance, 1e-6f);
    RoadSample s;
    s.at = a.at + (b.at - a.at) * t;
    // Between two samples the road is straight: both carry the segment's own across unless
    // one is a corner, whose mitre then fades in over the step.
    s.across = a.across + (b.across - a.across) * t;
    s.distance = distance;
    if (a.height && b.height) s.height = *a.height + (*b.height - *a.height) * t;
    return s;
}

float RoadPath::Project(Vector2 p, float* offLine) const {
    float best = 1e30f, bestDistance = 0;
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        Vector2 a = samples_[i].at, d = samples_[i + 1].at - a;
        float len2 = std::max(Dot(d, d), 1e-8f);
        float t = std::clamp(Dot(p - a, d) / len2, 0.0f, 1.0f);
        float off = Length(p - (a + d * t));
        if (off < best) {
            best = off;
            bestDistance = samples_[i].distance + (samples_[i + 1].distance - samples_[i].distance) * t;
        }
    }
    if (offLine) *offLine = best;
    return bestDistance;
}

bool RoadPath::Covers(Vector2 p, float halfWidth) const {
    // Most points asked about lie far from most roads: the box round the line turns them away
    // before any segment is looked at.
    if (p.x < lo_.x - halfWidth || p.x > hi_.x + halfWidth || p.y < lo_.y - halfWidth || p.y > hi_.y + halfWidth) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        Vector2 a = samples_[i].at, d = samples_[i + 1].at - a;
        float t = std::clamp(Dot(p - a, d) / std::max(Dot(d, d), 1e-8f), 0.0f, 1.0f);
        if (Length(p - (a + d * t)) <= halfWidth) return true;
    }
    return false;
}

}  // namespace crumple
