// Ramps: each profile's deck is solid at the height its shape gives along the way up, walls
// stand on its sides when asked for, and the looks are the shared surfaces.
#include <cmath>

#include "game/world/ramp.h"
#include "game/world/surface_materials.h"
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using RampTest = WorldTest;

TEST_F(RampTest, EachProfileIsSolidAtItsHeightAlongTheWay) {
    struct Case {
        Ramp::Profile profile;
        float length, height;
        std::vector<std::pair<float, float>> zToHeight;  // along the centre line
    };
    // Kicker of 8 by 3: a circle of radius 73/6 through the lip; at z = 4 it stands 0.68 high.
    const Case cases[] = {
        {Ramp::Profile::Wedge, 12, 2.5f, {{0.5f, 0.104f}, {6, 1.25f}, {11.8f, 2.458f}}},
        {Ramp::Profile::Kicker, 8, 3, {{4, 0.68f}, {7.9f, 2.91f}}},
        {Ramp::Profile::TableTop, 10, 2, {{5, 1}, {13, 2}, {22, 1}, {27.5f, 0.083f}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.profile));
        Piece<Ramp>("Ramp" + std::to_string(n++), [&](Ramp& r) {
            r.profile = c.profile;
            r.length = c.length;
            r.height = c.height;
            r.tableLength = 6;
            r.landingLength = 12;
        });
        Frames(1);
        for (auto [z, y] : c.zToHeight) EXPECT_NEAR(GroundAt(0, z), y, 0.08f) << "at z " << z;
        EXPECT_TRUE(std::isnan(GroundAt(3.5f, c.length / 2))) << "nothing beside the deck";
    }
}

TEST_F(RampTest, SideWallsStandAboveTheDeckOnBothSides) {
    Ramp* ramp = Piece<Ramp>("Walled", [](Ramp& r) {
        r.width = 6;
        r.sideWalls = true;
        r.wallHeight = 0.8f;
        r.material = "wood";
    });
    Frames(1);
    for (float x : {-3.15f, 3.15f}) EXPECT_NEAR(GroundAt(x, 6), 1.25f + 0.8f, 0.05f) << x;
    EXPECT_NEAR(GroundAt(0, 6), 1.25f, 0.05f);
    GameObject& go = ramp->gameObject();
    EXPECT_EQ(go.transform().Find("Deck")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial,
              SurfaceMaterial("wood"));
    EXPECT_EQ(go.transform().Find("Walls")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial,
              SurfaceMaterial("metal"));
    // Every face of the deck points out of the solid: up on the slope, sideways on the sides.
    Mesh* deck = MeshOf(go, "Deck");
    ASSERT_TRUE(deck);
    for (std::size_t t = 0; t < deck->triangles.size(); t += 3) {
        Vector3 a = deck->vertices[static_cast<std::size_t>(deck->triangles[t])];
        Vector3 b = deck->vertices[static_cast<std::size_t>(deck->triangles[t + 1])];
        Vector3 c = deck->vertices[static_cast<std::size_t>(deck->triangles[t + 2])];
        Vector3 out = Vector3::Cross(b - a, c - a);
        Vector3 mid = (a + b + c) / 3;
        Vector3 inside{0, 0.4f, 6};  // a point inside the wedge
        EXPECT_GT(Vector3::Dot(out, mid - inside), 0) << "triangle " << t / 3;
    }
}

TEST_F(RampTest, AKickerTallerThanItsLengthIsReportedAndBuiltAsAWedge) {
    Piece<Ramp>("Steep", [](Ramp& r) {
        r.profile = Ramp::Profile::Kicker;
        r.length = 2;
        r.height = 4;
    });
    Frames(1);
    EXPECT_TRUE(Logged("object \"Steep\", component Ramp, field \"height\": a kicker cannot rise higher"));
    EXPECT_NEAR(GroundAt(0, 1), 2, 0.05f);
}

}  // namespace
}  // namespace crumple::test
