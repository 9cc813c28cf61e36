#pragma once
// The centre line of one road as the mesher walks it: the polyline resampled into short
// steps, each sample with its distance along the road and the direction across it (mitred at
// the polyline's corners, so both edges keep the road's width through a bend).
#include <optional>
#include <vector>

#include "game/world/shape_fields.h"
#include "platform/math.h"

namespace crumple {

struct RoadSample {
    Vector2 at;          // centre, on the ground plan (x, z)
    Vector2 across;      // towards the right-hand edge; longer than 1 at a mitred corner
    float distance = 0;  // metres from the road's start
    std::optional<float> height;  // given by the polyline's [x, y, z] points, else the ground's
};

class RoadPath {
public:
    // `closed`: the last point joins the first (a ring). Steps are at most `step` metres.
    RoadPath(const std::vector<LinePoint>& points, bool closed, float step);

    const std::vector<RoadSample>& samples() const { return samples_; }
    float length() const { return samples_.empty() ? 0 : samples_.back().distance; }
    // The centre and across direction at a distance along the road (clamped to its ends).
    RoadSample At(float distance) const;
    // The distance along the road of the centre-line point nearest to `p`, and how far off it is.
    float Project(Vector2 p, float* offLine = nullptr) const;
    // Whether `p` lies on the road within `halfWidth` of its centre line.
    bool Covers(Vector2 p, float halfWidth) const;

private:
    std::vector<RoadSample> samples_;
    Vector2 lo_{1e30f, 1e30f}, hi_{-1e30f, -1e30f};  // the box round the samples
};

}  // namespace crumple
