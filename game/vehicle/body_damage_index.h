#pragma once
// What a dent needs to know of one mesh, worked out once: where its vertices stood before any
// dent, sorted into a grid of cells, and which triangles meet at each vertex. A dent then
// visits only the vertices whose place lies within its reach (vertices never wander further
// than the largest displacement from it), and renews only the normals round the vertices it
// moved, summing the same faces in the same order as a full recalculation.
#include <vector>

#include "platform/bounds.h"
#include "platform/mesh.h"

namespace crumple {

class DentIndex {
public:
    DentIndex() = default;
    // `original` are the mesh's vertices before any dent; `cellSize` about the dent's radius.
    DentIndex(const Mesh& mesh, const std::vector<Vector3>& original, float cellSize);

    bool empty() const { return cellStart_.empty(); }
    // Whether any original vertex lies within `reach` of p (by the vertices' bounding box).
    bool MayReach(Vector3 p, float reach) const;
    // Calls visit(i) for every vertex i whose original place may lie within `reach` of p
    // (all of the grid cells the reach's box touches, so some lie further).
    template <typename Visit>
    void ForEachNear(Vector3 p, float reach, Visit&& visit) const;
    // Renews the normals of every vertex that shares a triangle with one of `moved`.
    void RenewNormals(Mesh& mesh, const std::vector<int>& moved) const;

private:
    int CellOf(int x, int y, int z) const { return (z * ny_ + y) * nx_ + x; }
    int Axis(float v, float lo, int n) const;

    Bounds bounds_{};
    Vector3 lo_{};
    float cell_ = 1;
    int nx_ = 0, ny_ = 0, nz_ = 0;
    std::vector<int> cellStart_, cellVertices_;    // vertices by cell: [start[c], start[c + 1])
    std::vector<int> vertexStart_, vertexTriangles_;  // triangles by vertex, in index order
    mutable std::vector<int> renew_;
    mutable std::vector<unsigned> mark_;
    mutable unsigned stamp_ = 0;
};

template <typename Visit>
void DentIndex::ForEachNear(Vector3 p, float reach, Visit&& visit) const {
    if (!MayReach(p, reach)) return;
    int x0 = Axis(p.x - reach, lo_.x, nx_), x1 = Axis(p.x + reach, lo_.x, nx_);
    int y0 = Axis(p.y - reach, lo_.y, ny_), y1 = Axis(p.y + reach, lo_.y, ny_);
    int z0 = Axis(p.z - reach, lo_.z, nz_), z1 = Axis(p.z + reach, lo_.z, nz_);
    for (int z = z0; z <= z1; ++z) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                int c = CellOf(x, y, z);
                for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) visit(cellVertices_[k]);
            }
        }
    }
}

}  // namespace crumple
