/*
 * Adds shapes to one growing mesh whose positions, normals and texture coordinates lie in parallel
 * lists that the triangles index. Boxes, beams, struts and profile solids come down to Quad, which
 * gives each face its own four vertices, while tubes go through Grid, which shares vertices
 * between neighbouring cells. Shapes can follow one another in any order because new triangles use
 * the indices of their own new vertices. Build hands the mesh over and leaves an empty one behind.
 */
#include "game/world/piece_builder.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/mesh_merge.h"

namespace crumple::world {

int PieceBuilder::Vertex(Vector3 p, Vector3 n, Vector2 uv) {
    mesh_->vertices.push_back(p);
    mesh_->normals.push_back(n);
    mesh_->uv.push_back(uv);
    return static_cast<int>(mesh_->vertices.size()) - 1;
}

void PieceBuilder::Triangle(int a, int b, int c) {
    mesh_->triangles.insert(mesh_->triangles.end(), {a, b, c});
}

void PieceBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The diagonals give the normal even when two corners meet (a triangle written as a quad).
    Vector3 n = Vector3::Cross(c - a, d - b).normalized();
    // When a and b meet, the opposite edge from d to c gives the u direction instead, as a zero
    // edge has none. Cross(n, along) then points towards d: a wall 2 wide and 3 high gets (0, 0),
    // (2, 0), (2, 3) and (0, 3).
    Vector3 along = ((b - a).sqrMagnitude() > 1e-10f ? b - a : c - d).normalized();
    Vector3 up = Vector3::Cross(n, along);
    auto uv = [&](Vector3 p) { return Vector2{Vector3::Dot(p - a, along), Vector3::Dot(p - a, up)}; };
    int ia = Vertex(a, n, uv(a)), ib = Vertex(b, n, uv(b)), ic = Vertex(c, n, uv(c)), id = Vertex(d, n, uv(d));
    // Zero-area halves are left out: colliders trip on them.
    auto area = [](Vector3 p, Vector3 q, Vector3 r) { return Vector3::Cross(q - p, r - p).sqrMagnitude(); };
    // The cross product is twice the triangle's area long and is compared squared, so halves below
    // about 5e-6 square metres are dropped. With a equal to b only (a, c, d) remains, though all
    // four vertices have been added.
    if (area(a, b, c) > 1e-10f) Triangle(ia, ib, ic);
    if (area(a, c, d) > 1e-10f) Triangle(ia, ic, id);
}

void PieceBuilder::Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    if (Vector3::Dot(Vector3::Cross(c - a, d - b), outward) >= 0) {
        Quad(a, b, c, d);
    } else {
        // Swapping b and d reverses the winding and so the normal. Texture coordinates still start
        // at a, but u now runs towards d.
        Quad(a, d, c, b);
    }
}

// The profile must hold at least one point, since its front and back are read. The underside stays
// open.
void PieceBuilder::ProfileSolid(const std::vector<Vector2>& profile, float x0, float x1) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        Vector2 p = profile[i], q = profile[i + 1];
        // A segment climbing from (0, 0) to (1, 1) gives (0, 1, -1), up and back from the slope.
        // If z fell along the profile, y would be negative and the top would face down.
        Vector3 up = Vector3{0, q.x - p.x, -(q.y - p.y)};  // normal of the top, towards the sky
        Face({x0, p.y, p.x}, {x1, p.y, p.x}, {x1, q.y, q.x}, {x0, q.y, q.x}, up);
        // With both ends on the ground there is no wall to close. With one there, the wall is a
        // triangle and Quad drops the empty half.
        if (p.y > 1e-4f || q.y > 1e-4f) {
            Face({x0, 0, p.x}, {x0, p.y, p.x}, {x0, q.y, q.x}, {x0, 0, q.x}, {-1, 0, 0});
            Face({x1, 0, p.x}, {x1, p.y, p.x}, {x1, q.y, q.x}, {x1, 0, q.x}, {1, 0, 0});
        }
    }
    Vector2 start = profile.front(), end = profile.back();
    if (start.y > 1e-4f) Face({x0, 0, start.x}, {x1, 0, start.x}, {x1, start.y, start.x}, {x0, start.y, start.x}, {0, 0, -1});
    if (end.y > 1e-4f) Face({x0, 0, end.x}, {x1, 0, end.x}, {x1, end.y, end.x}, {x0, end.y, end.x}, {0, 0, 1});
}

// Corners are named by their signs and scaled before the turn, so the size is measured along the
// box's own axes. The corner orders below face outwards for positive sizes.
void PieceBuilder::Box(Vector3 centre, Vector3 size, Quaternion rotation) {
    Vector3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return centre + rotation * Vector3{x * h.x, y * h.y, z * h.z}; };
    Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front (+z)
    Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));  // back
    Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));      // right (+x)
    Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // left
    Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1));      // top
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
}

void PieceBuilder::Beam(Vector3 from, Vector3 to, float width, float height) {
    Vector3 run = to - from;
    float length = run.magnitude();
    if (length < 1e-4f) return;
    Quaternion turn = Quaternion::LookRotation(run / length, Vector3::up());
    // The two points mark the middle of the underside, so the box is raised by half its height:
    // from y = 0 with height 0.5 the centre lies at 0.25. The length comes last because
    // LookRotation turns z along the run.
    Box((from + to) * 0.5f + Vector3{0, height * 0.5f, 0}, {width, height, length}, turn);
}

void PieceBuilder::Strut(Vector3 a, Vector3 b, float thickness) {
    Vector3 run = b - a;
    float length = run.magnitude();
    if (length < 1e-4f) return;
    Vector3 dir = run / length;
    // Up must not run parallel to the bar, so within about 8 degrees of vertical the z axis takes
    // its place. Unlike a beam, the bar is centred on its line.
    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up();
    Box((a + b) * 0.5f, {thickness, thickness, length}, Quaternion::LookRotation(dir, up));
}

void PieceBuilder::Disc(Vector3 centre, Vector3 normal, float radius, int sides) {
    Vector3 n = normal.normalized();
    // Crossing two nearly parallel vectors leaves almost nothing to normalize, so a normal close
    // to vertical is crossed with the x axis instead.
    Vector3 side = std::fabs(n.y) < 0.9f ? Vector3::Cross(Vector3::up(), n).normalized() : Vector3::Cross(Vector3::right(), n).normalized();
    Vector3 other = Vector3::Cross(n, side);
    int middle = Vertex(centre, n, {0, 0});
    int first = vertexCount();
    // One rim point more than there are sides: the last lies on the first, so the triangles can
    // join i to i + 1 without wrapping round.
    for (int i = 0; i <= sides; ++i) {
        float angle = static_cast<float>(i) / static_cast<float>(sides) * 2 * std::numbers::pi_v<float>;
        Vector3 round = side * std::cos(angle) + other * std::sin(angle);
        Vertex(centre + round * radius, n, {round.x * radius, round.z * radius});
    }
    for (int i = 0; i < sides; ++i) {
        int a = first + i, b = first + i + 1;
        // Wound to face along the normal.
        if (Vector3::Dot(Vector3::Cross(mesh_->vertices[static_cast<std::size_t>(a)] - centre,
                                        mesh_->vertices[static_cast<std::size_t>(b)] - centre), n) > 0) {
            Triangle(middle, a, b);
        } else {
            Triangle(middle, b, a);
        }
    }
}

// Both counts must be at least 1, as u and v are divided by them.
void PieceBuilder::Grid(int rows, int columns, const std::function<Vector3(float, float)>& point) {
    const int first = vertexCount();
    const int across = columns + 1;
    std::vector<Vector3> at(static_cast<std::size_t>((rows + 1) * across));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            at[static_cast<std::size_t>(r * across + c)] =
                point(static_cast<float>(c) / static_cast<float>(columns), static_cast<float>(r) / static_cast<float>(rows));
        }
    }
    auto P = [&](int r, int c) { return at[static_cast<std::size_t>(r * across + c)]; };
    // Texture coordinates: distance walked along the row (u) and down the column (v).
    std::vector<Vector2> uv(at.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            Vector2& t = uv[static_cast<std::size_t>(r * across + c)];
            // Each value adds to the left or upper neighbour's, so the cells must be visited in
            // this order. Measured distances keep the texture's scale where the surface stretches.
            t.x = c == 0 ? 0 : uv[static_cast<std::size_t>(r * across + c - 1)].x + Vector3::Distance(P(r, c), P(r, c - 1));
            t.y = r == 0 ? 0 : uv[static_cast<std::size_t>((r - 1) * across + c)].y + Vector3::Distance(P(r, c), P(r - 1, c));
        }
    }
    // Normals start empty because the faces are summed into them below.
    for (std::size_t i = 0; i < at.size(); ++i) Vertex(at[i], {}, uv[i]);
    const std::size_t firstIndex = mesh_->triangles.size();
    auto index = [&](int r, int c) { return first + r * across + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int a = index(r, c), b = index(r, c + 1), d = index(r + 1, c), e = index(r + 1, c + 1);
            Triangle(a, b, e);
            Triangle(a, e, d);
        }
    }
    // Smooth normals over this grid only: the area-weighted faces round each vertex.
    std::vector<Vector3>& normals = mesh_->normals;
    for (std::size_t t = firstIndex; t < mesh_->triangles.size(); t += 3) {
        int a = mesh_->triangles[t], b = mesh_->triangles[t + 1], c = mesh_->triangles[t + 2];
        Vector3 face = Vector3::Cross(mesh_->vertices[static_cast<std::size_t>(b)] - mesh_->vertices[static_cast<std::size_t>(a)],
                                      mesh_->vertices[static_cast<std::size_t>(c)] - mesh_->vertices[static_cast<std::size_t>(a)]);
        for (int i : {a, b, c}) normals[static_cast<std::size_t>(i)] += face;
    }
    for (std::size_t i = static_cast<std::size_t>(first); i < normals.size(); ++i) normals[i] = normals[i].normalized();
}

void PieceBuilder::Tube(Vector3 a, Vector3 b, float radius, int sides) {
    Vector3 axis = (b - a).normalized();
    Vector3 side = std::fabs(axis.y) < 0.9f ? Vector3::Cross(Vector3::up(), axis).normalized()
                                            : Vector3::Cross(Vector3::right(), axis).normalized();
    Vector3 other = Vector3::Cross(axis, side);
    // The points at u = 0 and u = 1 coincide but stay separate vertices, so the texture runs on to
    // the full circumference instead of jumping back to 0. Eight sides make 18 vertices and 16
    // triangles.
    Grid(1, sides, [&](float u, float v) {
        float angle = u * 2 * std::numbers::pi_v<float>;  // this way round the faces point out
        Vector3 round = (side * std::cos(angle) + other * std::sin(angle)) * radius;
        return Vector3::Lerp(a, b, v) + round;
    });
}

void PieceBuilder::Append(const Mesh& mesh, const Matrix4x4& model) { AppendMesh(*mesh_, mesh, model); }

std::shared_ptr<Mesh> PieceBuilder::Build(std::string name) {
    std::shared_ptr<Mesh> built = std::move(mesh_);
    // The move leaves mesh_ null and the other methods use it unchecked, so a new mesh must be in
    // place before the next piece.
    mesh_ = std::make_shared<Mesh>();
    built->name = std::move(name);
    built->RecalculateBounds();
    return built;
}

}  // namespace crumple::world
