// The pieces of generated meshes wind outwards, as the renderer's culling and the colliders
// expect: a tube along any axis faces away from its axis.
#include <gtest/gtest.h>

#include "game/world/piece_builder.h"

namespace crumple::test {
namespace {

TEST(PieceBuilder, TubesFaceAwayFromTheirAxis) {
    for (Vector3 axis : {Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0.6f, 0, 0.8f}}) {
        world::PieceBuilder b;
        b.Tube({0, 0, 0}, axis * 2, 0.5f, 8);
        auto mesh = b.Build("tube");
        int inward = 0;
        for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
            Vector3 p = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t])];
            Vector3 q = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 1])];
            Vector3 r = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 2])];
            Vector3 centre = (p + q + r) / 3;
            Vector3 out = centre - axis * Vector3::Dot(centre, axis);
            if (Vector3::Dot(Vector3::Cross(q - p, r - p), out) <= 0) ++inward;
            if (Vector3::Dot(mesh->normals[static_cast<std::size_t>(mesh->triangles[t])], out) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << "axis " << axis.x << ", " << axis.y << ", " << axis.z;
    }
}

}  // namespace
}  // namespace crumple::test
