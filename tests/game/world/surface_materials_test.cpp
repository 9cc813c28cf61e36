// The world's surface looks: one shared material per name, a pattern that tiles, and a clear
// refusal of a name that is not one of them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/world/surface_materials.h"

namespace crumple::test {
namespace {

// Mean brightness step between two columns of a picture.
double ColumnStep(const Texture& t, int a, int b) {
    double sum = 0;
    for (int y = 0; y < t.height(); ++y) {
        Color p = t.GetPixel(a, y), q = t.GetPixel(b, y);
        sum += std::fabs((p.r + p.g + p.b) - (q.r + q.g + q.b));
    }
    return sum / t.height();
}

TEST(SurfaceMaterials, EveryNameIsOneSharedTexturedMaterialThatTiles) {
    ASSERT_GE(SurfaceMaterialNames().size(), 14u);
    for (const std::string& name : SurfaceMaterialNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsSurfaceMaterial(name));
        std::shared_ptr<Material> m = SurfaceMaterial(name);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name, name);
        EXPECT_EQ(SurfaceMaterial(name), m) << "built once and shared";
        EXPECT_GT(m->textureScale.x, 0);
        auto texture = m->GetTexture("_MainTex");
        if (m->shading == Material::Shading::Unlit) continue;  // a lamp's glow has no pattern
        ASSERT_TRUE(texture);
        // Across the wrap the picture steps no more than between neighbouring columns inside
        // it (a little slack for the coarse patterns), so no seam shows where it repeats.
        int last = texture->width() - 1;
        double inside = (ColumnStep(*texture, 0, 1) + ColumnStep(*texture, last / 2, last / 2 + 1)) / 2;
        EXPECT_LE(ColumnStep(*texture, last, 0), inside * 2.5 + 0.02);
    }
}

TEST(SurfaceMaterials, TheNamedLooksAreThereAndDiffer) {
    std::set<const Material*> distinct;
    for (const char* name : {"asphalt", "concrete", "grass", "dirt", "sand", "metal", "rusty_metal", "brick", "glass", "wood",
                             "water", "paint_white", "paint_yellow", "kerb"}) {
        ASSERT_TRUE(IsSurfaceMaterial(name)) << name;
        distinct.insert(SurfaceMaterial(name).get());
    }
    EXPECT_EQ(distinct.size(), 14u);
    // Where the look depends on it: glass is glossy, grass is green, the kerb red and white.
    EXPECT_GT(SurfaceMaterial("glass")->smoothness, 0.8f);
    Color grass = SurfaceMaterial("grass")->GetTexture("_MainTex")->GetPixel(40, 40);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    const Texture& kerb = *SurfaceMaterial("kerb")->GetTexture("_MainTex");
    Color red = kerb.GetPixel(kerb.width() / 4, 10), white = kerb.GetPixel(kerb.width() * 3 / 4, 10);
    EXPECT_GT(red.r, red.g + 0.4f);
    EXPECT_GT(white.g, 0.8f);
}

TEST(SurfaceMaterials, AnUnknownNameIsRefusedWithTheKnownOnes) {
    EXPECT_FALSE(IsSurfaceMaterial("lava"));
    EXPECT_FALSE(IsSurfaceMaterial(""));
    try {
        SurfaceMaterial("lava");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("\"lava\""), std::string::npos) << what;
        EXPECT_NE(what.find("asphalt, concrete"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace crumple::test
