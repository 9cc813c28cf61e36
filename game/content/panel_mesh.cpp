/*
 * Samples a surface patch on a grid, makes an outer and an inner layer of vertices from the
 * samples, and joins them round the border into one thin mesh. The vertices are stored relative to
 * the panel's centre, and the returned `local` function uses the same centre, so hinge points and
 * mesh agree.
 */
#include "game/content/panel_mesh.h"

#include <vector>

#include "game/content/mesh_builder.h"

namespace crumple {

// Both cell counts are divisors and must be at least 1.
Panel BuildPanel(const std::string& name, std::function<SurfaceSample(float, float)> patch, int cellsA, int cellsB,
                 float lift, float thickness) {
    const int rowA = cellsA + 1, rowB = cellsB + 1;
    std::vector<Vector3> outer, inner;
    Vector3 sum{};
    for (int j = 0; j < rowB; ++j) {
        for (int i = 0; i < rowA; ++i) {
            SurfaceSample s = patch(float(i) / cellsA, float(j) / cellsB);
            outer.push_back(s.point + s.outward * lift);
            // With lift 0.01 and thickness 0.03 the outer layer stands 0.01 above the surface and
            // the inner one 0.02 below it.
            inner.push_back(s.point + s.outward * (lift - thickness));
            sum += outer.back();
        }
    }
    // The mean of the outer layer alone, so thickness does not shift it.
    Vector3 centre = sum / float(outer.size());
    MeshBuilder b(name);
    auto grid = [&](const std::vector<Vector3>& layer) {
        int first = b.vertexCount();
        for (int j = 0; j < rowB; ++j) {
            for (int i = 0; i < rowA; ++i) {
                b.Vertex(layer[j * rowA + i] - centre, {float(i) / cellsA, float(j) / cellsB});
            }
        }
        return first;
    };
    int o = grid(outer), n = grid(inner);
    // Winding follows the patch's orientation; the inner layer faces the other way.
    for (int j = 0; j < cellsB; ++j) {
        for (int i = 0; i < cellsA; ++i) {
            int a = j * rowA + i;
            b.Quad(o + a, o + a + 1, o + a + rowA + 1, o + a + rowA);
            b.Quad(n + a, n + a + rowA, n + a + rowA + 1, n + a + 1);
        }
    }
    // Edges: join the two layers round the border.
    auto edge = [&](int a, int c) { b.Quad(o + a, n + a, n + c, o + c); };
    // cellsB * rowA starts the last row and cellsA is the last column. With 2 x 1 cells the rows
    // are 0-1-2 and 3-4-5: this loop covers those two, the next one the sides 0-3 and 2-5.
    for (int i = 0; i < cellsA; ++i) {
        edge(i + 1, i);
        edge(cellsB * rowA + i, cellsB * rowA + i + 1);
    }
    for (int j = 0; j < cellsB; ++j) {
        edge(j * rowA, (j + 1) * rowA);
        edge((j + 1) * rowA + cellsA, j * rowA + cellsA);
    }
    Panel panel;
    panel.mesh = b.Finish();
    panel.centre = centre;
    // Holds its own copy of `patch` and can outlive this call; whatever `patch` refers to must
    // live as long.
    panel.local = [patch, centre, lift](float a, float bb) {
        SurfaceSample s = patch(a, bb);
        return s.point + s.outward * lift - centre;
    };
    return panel;
}

}  // namespace crumple
