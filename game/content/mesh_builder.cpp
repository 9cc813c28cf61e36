/*
 * Appends vertices and triangles to one mesh held by the builder, then hands it over. Vertex
 * returns an index, Triangle and Quad take such indices, and each solid is built from these calls,
 * so several solids can be put into one mesh before Finish. Finish computes normals and bounds and
 * starts a new mesh, after which indices count from 0 again.
 */
#include "game/content/mesh_builder.h"

#include <cmath>

namespace crumple {
namespace {
constexpr float kTau = 6.28318530718f;
}

// Position and texture coordinate are pushed together, which keeps the two arrays the same length.
int MeshBuilder::Vertex(Vector3 position, Vector2 uv) {
    mesh_->vertices.push_back(position);
    mesh_->uv.push_back(uv);
    return vertexCount() - 1;
}

void MeshBuilder::Triangle(int a, int b, int c) {
    mesh_->triangles.insert(mesh_->triangles.end(), {a, b, c});
}

// Split along the a-c diagonal; both triangles keep the order of the corners, so they face the
// same way.
void MeshBuilder::Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// `cells` divides the face and must be at least 1. Every face has its own (cells + 1) squared
// vertices, none shared with its neighbours, so each carries a full 0..1 texture square: 1 cell
// gives 24 vertices in all, 2 cells give 54.
void MeshBuilder::Box(Vector3 centre, Vector3 size, int cells) {
    Vector3 h = size * 0.5f;
    // Each face: its normal axis n and two in-plane axes u, v with Cross(u, v) = n.
    const Vector3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : axes) {
        Vector3 n = f[0], u = f[1], v = f[2];
        Vector3 origin = centre + Vector3::Scale(n, h) - Vector3::Scale(u, h) - Vector3::Scale(v, h);
        Vector3 du = Vector3::Scale(u, size) / float(cells), dv = Vector3::Scale(v, size) / float(cells);
        int first = vertexCount();
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                Vertex(origin + du * float(i) + dv * float(j), {float(i) / cells, float(j) / cells});
            }
        }
        int row = cells + 1;
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                // The lower left corner of the cell; adding `row` moves one step along v. Going u
                // first, then v, turns the quad towards n.
                int a = first + j * row + i;
                Quad(a, a + 1, a + row + 1, a + row);
            }
        }
    }
}

void MeshBuilder::CylinderX(Vector3 centre, float radius, float width, int segments) {
    float hx = width * 0.5f;
    for (float side : {1.0f, -1.0f}) {
        // The caps' texture coordinates map the disc onto a circle of radius 0.5 about the middle
        // of the texture.
        int hub = Vertex(centre + Vector3{side * hx, 0, 0}, {0.5f, 0.5f});
        int first = vertexCount();
        for (int i = 0; i < segments; ++i) {
            float a = kTau * float(i) / segments;
            Vertex(centre + Vector3{side * hx, radius * std::cos(a), radius * std::sin(a)},
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int i = 0; i < segments; ++i) {
            int a = first + i, b = first + (i + 1) % segments;
            // Rising angle goes from +y to +z, which is counter-clockwise seen from +x, so the cap
            // at -x needs the reverse order.
            if (side > 0) Triangle(hub, a, b); else Triangle(hub, b, a);
        }
    }
    // Equal radii make TubeX add just the outer wall between the caps.
    TubeX(centre, radius, radius, width, segments);
}

void MeshBuilder::TubeX(Vector3 centre, float outer, float inner, float width, int segments) {
    float hx = width * 0.5f;
    // Rings: outer right, outer left, inner left, inner right; quads join neighbours.
    const float ringX[4] = {hx, -hx, -hx, hx};
    const float ringR[4] = {outer, outer, inner, inner};
    int rings = inner < outer ? 4 : 2;
    int first = vertexCount();
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            float a = kTau * float(i) / segments;
            Vertex(centre + Vector3{ringX[r], ringR[r] * std::cos(a), ringR[r] * std::sin(a)},
                   {float(i) / segments, float(r) / 3});
        }
    }
    for (int r = 0; r < rings; ++r) {
        if (rings == 2 && r == 1) break;  // a plain cylinder has only the tread
        // Wraps the last ring to the first, which closes the right end wall; the modulo on i
        // closes the circle in the same way without a repeated vertex.
        int next = (r + 1) % rings;
        for (int i = 0; i < segments; ++i) {
            int j = (i + 1) % segments;
            // Outward for the tread; inward for the inner wall; the end walls face along x.
            Quad(first + r * segments + i, first + next * segments + i, first + next * segments + j,
                 first + r * segments + j);
        }
    }
}

std::shared_ptr<Mesh> MeshBuilder::Finish() {
    mesh_->Validate();
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
    auto done = mesh_;
    // A new mesh, so that later calls cannot alter the one handed out. It does not take over the
    // name given to the constructor.
    mesh_ = std::make_shared<Mesh>();
    return done;
}

}  // namespace crumple
