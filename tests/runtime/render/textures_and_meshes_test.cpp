// Textures made in code, pictures to files, and the primitive meshes.
#include <gtest/gtest.h>

#include "platform/render/primitive_meshes.h"
#include "platform/render/procedural_textures.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

// Checks generated pictures and meshes by properties that must hold, not against stored copies.
// The texture tests walk the raw pixels, four bytes each, and count or compare channels; equal
// seeds must give equal bytes and different seeds different ones. The mesh tests compare vertex
// and index counts with the shape's arithmetic, then pass each mesh to ExpectOutwardWinding, which
// checks its triangles one by one.
TEST(ScratchMask, EachStageKeepsThePreviousStagesScratchesAndAddsMore) {
    // Counts the pixels whose first channel is above zero; the step of 4 goes from one pixel to
    // the next.
    auto covered = [](const Texture& t) {
        int n = 0;
        for (std::size_t i = 0; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 0 ? 1 : 0;
        return n;
    };
    auto stage0 = ProceduralTextures::ScratchMask(0, 128, 7);
    EXPECT_EQ(covered(*stage0), 0) << "stage 0 is clean";
    for (int stage = 1; stage <= 3; ++stage) {
        // Both stages use the same size and seed, since only then can they be compared pixel by
        // pixel. A scratch may get stronger at a higher stage but never weaker.
        auto lower = ProceduralTextures::ScratchMask(stage - 1, 128, 7);
        auto higher = ProceduralTextures::ScratchMask(stage, 128, 7);
        EXPECT_GT(covered(*higher), covered(*lower));
        for (std::size_t i = 0; i < higher->pixels().size(); i += 4) {
            ASSERT_GE(higher->pixels()[i], lower->pixels()[i]) << "stage " << stage << " pixel " << i / 4;
        }
    }
    EXPECT_EQ(ProceduralTextures::ScratchMask(2, 64, 3)->pixels(), ProceduralTextures::ScratchMask(2, 64, 3)->pixels());
    EXPECT_NE(ProceduralTextures::ScratchMask(2, 64, 3)->pixels(), ProceduralTextures::ScratchMask(2, 64, 4)->pixels());
}

TEST(CrackedGlass, WhiteSoftEdgedCracksAcrossAClearPictureTheSameForASeed) {
    constexpr int kSize = 256;
    auto glass = ProceduralTextures::CrackedGlass(kSize, 5);
    ASSERT_EQ(glass->width(), kSize);
    const auto& px = glass->pixels();
    int touched = 0, solid = 0, soft = 0, notWhite = 0;
    // A pixel's cell is its coordinate times 4 over the size: x = 100 gives 400 / 256 = 1, and x =
    // 255 gives 3.
    int cells[4][4] = {};  // where the solid line pixels are, in a 4x4 grid
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + x) * 4];
            notWhite += p[0] != 255 || p[1] != 255 || p[2] != 255 ? 1 : 0;
            touched += p[3] > 0 ? 1 : 0;
            // The soft and solid ranges overlap on purpose of the count: an alpha of 150 adds to
            // both.
            soft += p[3] > 20 && p[3] < 200 ? 1 : 0;
            if (p[3] >= 128) {
                ++solid;
                ++cells[y * 4 / kSize][x * 4 / kSize];
            }
        }
    }
    // For 256 x 256 the area is 65536, so fewer than 16384 pixels may be touched and more than 655
    // must be solid.
    const int area = kSize * kSize;
    EXPECT_EQ(notWhite, 0) << "white everywhere, so filtered edges never darken";
    EXPECT_LT(touched, area / 4) << "mostly clear glass";
    EXPECT_GT(solid, area / 100) << "lines you can see";
    EXPECT_GT(soft, solid / 4) << "lines with soft edges";
    int reached = 0;
    for (auto& row : cells)
        for (int n : row) reached += n > 0 ? 1 : 0;
    EXPECT_GE(reached, 10) << "cracks run across the picture, not a few blobs";

    EXPECT_EQ(ProceduralTextures::CrackedGlass(kSize, 5)->pixels(), px);
    EXPECT_NE(ProceduralTextures::CrackedGlass(kSize, 6)->pixels(), px);
}

TEST(Texture, PixelsRoundTripAndBadSizesAndPathsAreNamed) {
    Texture t(4, 2, "probe");
    t.SetPixel(3, 1, {1, 0.5f, 0, 1});
    Color c = t.GetPixel(3, 1);
    EXPECT_FLOAT_EQ(c.r, 1);
    // Channels are stored as bytes, so 0.5 comes back as 127/255 or 128/255, about 0.002 off and
    // within the tolerance.
    EXPECT_NEAR(c.g, 0.5f, 0.003f);
    t.SetPixel(9, 9, Color::black());  // outside: ignored
    EXPECT_THROW(Texture(0, 5, "empty"), std::invalid_argument);

    test::TempDir dir;
    std::string error;
    EXPECT_TRUE(t.WritePng(dir.file("ok.png"), &error)) << error;
    // The parent folders don't exist, so the write has to fail, and the error must contain the
    // whole path.
    std::string bad = dir.file("missing/folder/x.png");
    EXPECT_FALSE(t.WritePng(bad, &error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
}

// Every triangle's Cross(b - a, c - a) points away from the mesh's centre (or up for a plane).
void ExpectOutwardWinding(const Mesh& mesh, bool plane) {
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        Vector3 a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i])];
        Vector3 b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 1])];
        Vector3 c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 2])];
        Vector3 n = Vector3::Cross(b - a, c - a);
        // A triangle's centroid serves as the outward direction, which works only for a convex
        // mesh centred on the origin. A flat plane's centroid lies within the plane and says
        // nothing about its facing, so up is used instead.
        Vector3 out = plane ? Vector3::up() : (a + b + c) / 3;
        EXPECT_GT(Vector3::Dot(n, out), 0) << mesh.name << " triangle " << i / 3;
        // The dot product must exceed 0.99, which lets the stored normal stray about 8 degrees
        // from the triangle's own.
        EXPECT_GT(Vector3::Dot(n.normalized(), mesh.normals[static_cast<std::size_t>(mesh.triangles[i])]), 0.99f);
    }
}

TEST(PrimitiveMeshes, BoxesAndPlanesWindOutwardWithMatchingNormals) {
    auto box = PrimitiveMeshes::Box({2, 1, 4});
    // Six faces with four corners each make 24: corners are not shared between faces, so each face
    // can keep its own normal. Two triangles a face give 6 * 2 * 3 = 36 indices.
    EXPECT_EQ(box->vertices.size(), 24u);
    EXPECT_EQ(box->triangles.size(), 36u);
    EXPECT_EQ(box->bounds().extents, (Vector3{1, 0.5f, 2}));
    ExpectOutwardWinding(*box, false);
    auto plane = PrimitiveMeshes::Plane(10, 4);
    // Four cells a side need 5 x 5 = 25 vertices, and each of the 16 cells takes two triangles, or
    // 6 indices.
    EXPECT_EQ(plane->vertices.size(), 25u);
    EXPECT_EQ(plane->triangles.size(), 4u * 4 * 6);
    ExpectOutwardWinding(*plane, true);
    EXPECT_NO_THROW(plane->Validate());
}

}  // namespace
}  // namespace crumple
