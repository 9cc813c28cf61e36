/*
 * Spares a dent the walk over the whole mesh by grouping vertices by grid cell and triangles by
 * vertex. Both groupings are one flat list with a table of start offsets, built once in the
 * constructor. Vertices may move afterwards, but the triangle list must stay the same.
 * RenewNormals writes to scratch marks although it is const, so one index must not serve two
 * threads at once.
 */
#include "game/vehicle/body_damage_index.h"

#include <algorithm>
#include <cmath>

namespace crumple {
namespace {

constexpr int kMaxCellsPerAxis = 64;

}  // namespace

DentIndex::DentIndex(const Mesh& mesh, const std::vector<Vector3>& original, float cellSize) {
    if (original.empty()) return;
    Vector3 lo = original.front(), hi = original.front();
    for (const Vector3& v : original) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    lo_ = lo;
    Vector3 size = hi - lo;
    float longest = std::max({size.x, size.y, size.z});
    // An extent of 100 with a cellSize of 1 gets cells of 100 / 64 = 1.5625, which bounds the
    // table's size. The smallest cell of 0.001 keeps the divisions above zero.
    cell_ = std::max({cellSize, longest / kMaxCellsPerAxis, 1e-3f});
    auto cells = [&](float extent) { return std::max(1, static_cast<int>(std::floor(extent / cell_)) + 1); };
    nx_ = cells(size.x), ny_ = cells(size.y), nz_ = cells(size.z);

    // Counting sort of the vertices into their cells.
    std::vector<int> cellOf(original.size());
    cellStart_.assign(static_cast<std::size_t>(nx_ * ny_ * nz_) + 1, 0);
    for (std::size_t i = 0; i < original.size(); ++i) {
        const Vector3& v = original[i];
        cellOf[i] = CellOf(Axis(v.x, lo_.x, nx_), Axis(v.y, lo_.y, ny_), Axis(v.z, lo_.z, nz_));
        // Counted one slot higher, so that after the running sum cellStart_[c] is where cell c
        // begins and the next entry is where it ends: cells holding 2, 0 and 3 vertices give 0, 2,
        // 2, 5.
        ++cellStart_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellVertices_.resize(original.size());
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < original.size(); ++i) cellVertices_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[i])]++)] = static_cast<int>(i);

    // The triangles round each vertex, in the triangle list's order.
    vertexStart_.assign(original.size() + 1, 0);
    for (int index : mesh.triangles) ++vertexStart_[static_cast<std::size_t>(index) + 1];
    for (std::size_t v = 1; v < vertexStart_.size(); ++v) vertexStart_[v] += vertexStart_[v - 1];
    vertexTriangles_.resize(mesh.triangles.size());
    std::vector<int> next(vertexStart_.begin(), vertexStart_.end() - 1);
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
        auto v = static_cast<std::size_t>(mesh.triangles[t]);
        // t counts corners, so 6, 7 and 8 all name triangle 2.
        vertexTriangles_[static_cast<std::size_t>(next[v]++)] = static_cast<int>(t / 3);
    }
    mark_.assign(original.size(), 0);
}

int DentIndex::Axis(float v, float lo, int n) const {
    // The clamp puts places beyond the grid into its border cells.
    return std::clamp(static_cast<int>(std::floor((v - lo) / cell_)), 0, n - 1);
}

// Tests the box of the original places, so reach must include how far vertices may have strayed
// since.
bool DentIndex::MayReach(Vector3 p, float reach) const {
    if (empty()) return false;
    Vector3 nearest = bounds_.ClosestPoint(p);
    return (nearest - p).sqrMagnitude() <= reach * reach;
}

void DentIndex::RenewNormals(Mesh& mesh, const std::vector<int>& moved) const {
    if (mesh.normals.size() != mesh.vertices.size() || mark_.size() != mesh.vertices.size()) {
        mesh.RecalculateNormals();
        return;
    }
    if (++stamp_ == 0) {  // the stamps wrapped round: start the marks afresh
        std::fill(mark_.begin(), mark_.end(), 0u);
        stamp_ = 1;
    }
    renew_.clear();
    const std::vector<int>& tri = mesh.triangles;
    // A moved vertex tilts every triangle it belongs to, so the normals of all their corners are
    // due, moved or not.
    for (int v : moved) {
        for (int k = vertexStart_[static_cast<std::size_t>(v)]; k < vertexStart_[static_cast<std::size_t>(v) + 1]; ++k) {
            int t = vertexTriangles_[static_cast<std::size_t>(k)];
            for (int corner = 0; corner < 3; ++corner) {
                auto w = static_cast<std::size_t>(tri[static_cast<std::size_t>(3 * t + corner)]);
                // Queues a vertex shared by several triangles only once.
                if (mark_[w] == stamp_) continue;
                mark_[w] = stamp_;
                renew_.push_back(static_cast<int>(w));
            }
        }
    }
    const std::vector<Vector3>& p = mesh.vertices;
    for (int w : renew_) {
        Vector3 sum{};
        for (int k = vertexStart_[static_cast<std::size_t>(w)]; k < vertexStart_[static_cast<std::size_t>(w) + 1]; ++k) {
            auto t = static_cast<std::size_t>(vertexTriangles_[static_cast<std::size_t>(k)]);
            const Vector3& a = p[static_cast<std::size_t>(tri[3 * t])];
            const Vector3& b = p[static_cast<std::size_t>(tri[3 * t + 1])];
            const Vector3& c = p[static_cast<std::size_t>(tri[3 * t + 2])];
            // The cross product is twice as long as the triangle's area, so larger triangles weigh
            // more in the normal.
            sum += Vector3::Cross(b - a, c - a);
        }
        mesh.normals[static_cast<std::size_t>(w)] = sum.normalized();
    }
}

}  // namespace crumple
