// The stunt park's half-pipe and the crash arena's bowl and stands: solid where their shapes
// say, open where they leave room.
#include <cmath>

#include "game/vehicle/lod_group.h"
#include "game/world/bowl.h"
#include "game/world/half_pipe.h"
#include "game/world/stands.h"
#include "tests/game/world/world_fixture.h"

namespace crumple::test {
namespace {

using ArenaPiecesTest = WorldTest;

TEST_F(ArenaPiecesTest, AHalfPipeCurvesUpFromItsFlatToItsDecks) {
    HalfPipe* pipe = Piece<HalfPipe>("HalfPipe", [](HalfPipe& p) {
        p.length = 20;
        p.radius = 4;
        p.width = 6;
        p.deck = 2;
    });
    Frames(1);
    // The flat is 6 wide and centred, so each curve starts at x = 3 and ends at 3 + 4 = 7, where
    // the 2 m deck begins.
    const float r = pipe->radius, edge = 3 + r;
    const std::pair<float, float> xToHeight[] = {
        {0, 0}, {2.9f, 0}, {3 + r / 2, r * (1 - std::sqrt(0.75f))}, {edge + 1, r}, {-(edge + 1), r}, {-(3 + r / 2), r * (1 - std::sqrt(0.75f))}};
    // Half a radius into the curve, a quarter circle has climbed r - sqrt(r² - (r/2)²), about 0.54
    // m for r = 4.
    for (float z : {-9.0f, 0.0f, 9.0f}) {
        for (auto [x, y] : xToHeight) EXPECT_NEAR(GroundAt(x, z), y, 0.04f) << x << ", " << z;
    }
    // The length is centred on the origin, so 20 m reaches z = 10 and a probe at 10.5 finds no
    // ground, which GroundAt gives as NaN.
    EXPECT_TRUE(std::isnan(GroundAt(0, 10.5f))) << "it ends at half its length";
    EXPECT_TRUE(std::isnan(GroundAt(edge + pipe->deck + 0.2f, 0))) << "beyond the deck";
}

TEST_F(ArenaPiecesTest, ABowlsBankRisesToItsRimWithGapsForTheRamps) {
    Bowl* bowl = Piece<Bowl>("Bowl", [](Bowl& b) {
        b.innerRadius = 20;
        b.outerRadius = 30;
        b.height = 6;
        b.gaps = {90};
        b.gapWidth = 8;
    });
    Frames(1);
    // Bearings run from +z towards +x, so 90 degrees, where the gap is, lies on the +x axis.
    auto at = [](float degrees, float r) {
        return GroundAt(r * std::sin(degrees * kDeg2Rad), r * std::cos(degrees * kDeg2Rad));
    };
    EXPECT_TRUE(std::isnan(at(0, 10))) << "the floor is the map's";
    for (float degrees : {0.0f, 45.0f, 180.0f, 270.0f}) {
        // The bank rises with the square of the way across: (25 - 20) / (30 - 20) is 0.5, and 0.5²
        // of 6 m is 1.5 m.
        EXPECT_NEAR(at(degrees, 25), 6 * 0.25f, 0.1f) << degrees << ": half-way up the bank, a quarter of the height";
        EXPECT_NEAR(at(degrees, 29.9f), 6, 0.15f) << degrees;
        EXPECT_NEAR(at(degrees, 31), 6, 0.01f) << degrees << ": the rim";
    }
    EXPECT_TRUE(std::isnan(at(90, 25))) << "the gap";
    // The gap keeps its width in metres, not degrees: at radius 21, 9 degrees is 3.3 m off its
    // centre line, within the 4 m half-width, while 13 degrees is 4.7 m and meets the bank.
    EXPECT_TRUE(std::isnan(at(90 + 9, 21))) << "8 m wide at the floor";
    EXPECT_FALSE(std::isnan(at(90 + 13, 21)));
    // Bearings outside 0 to 360 wrap: 450 is the gap at 90, and -90 is the wall at 270.
    EXPECT_FALSE(bowl->WallAt(450));
    EXPECT_TRUE(bowl->WallAt(-90));
}

TEST_F(ArenaPiecesTest, AnImpossibleBowlIsReportedAndBuiltWide) {
    Piece<Bowl>("Flat", [](Bowl& b) {
        b.innerRadius = 30;
        b.outerRadius = 20;
    });
    Frames(1);
    EXPECT_TRUE(Logged("object \"Flat\", component Bowl, field \"outerRadius\": must be at least 1 beyond innerRadius"));
    // A quarter of the height at 35 fits a bank running from 30 to 40. The height is not set
    // above, so the 6 relies on Bowl's default.
    EXPECT_NEAR(GroundAt(0, 35), 6 * 0.25f, 0.1f);
}

TEST_F(ArenaPiecesTest, StandsStepUpTierByTierAndDropTheirSeatsFromAfar) {
    Stands* stands = Piece<Stands>("Stands", [](Stands& s) {
        s.length = 20;
        s.tiers = 5;
        s.roof = true;
    });
    Frames(1);
    for (int t = 0; t < 5; ++t) {
        float z = (static_cast<float>(t) + 0.15f) * stands->tierDepth;  // the front of each tread, before its seat
        RaycastHit hit;  // from under the roof
        // The ray starts at 5 m because one from above would stop at the roof, as the GroundAt
        // check after the loop does.
        ASSERT_TRUE(Physics::Raycast({3.3f, 5, z}, {0, -1, 0}, hit, 10));
        EXPECT_NEAR(hit.point.y, stands->baseHeight + static_cast<float>(t) * stands->tierHeight, 0.01f) << t;
    }
    EXPECT_GT(GroundAt(3.3f, stands->depth() / 2), stands->topHeight() + 2) << "the roof over the top tiers";
    GameObject& go = stands->gameObject();
    ASSERT_TRUE(go.transform().Find("Roof"));
    auto* lod = go.GetComponent<LODGroup>();
    ASSERT_TRUE(lod);
    ASSERT_EQ(lod->lodCount(), 2);
    // The terrace belongs to neither level, so switching to the empty one hides the seats alone.
    EXPECT_EQ(lod->GetLODs()[0].renderers.size(), 1u);
    EXPECT_TRUE(lod->GetLODs()[1].renderers.empty()) << "from afar the terrace alone";
    EXPECT_GT(MeshOf(go, "Seats")->triangles.size() / 3, 5u * 30 * 12) << "a seat and a back every 0.6 m";
}

}  // namespace
}  // namespace crumple::test
