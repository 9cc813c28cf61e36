#pragma once
// An axis-aligned box: centre and half extents.
#include "platform/math.h"

namespace crumple {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};  // half the size on each axis

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // Grows the box to take in the other.
    void Encapsulate(const Bounds& b) { *this = FromMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max())); }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    }
};

}  // namespace crumple
