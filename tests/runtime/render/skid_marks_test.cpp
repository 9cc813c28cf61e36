// Skid marks: strips that continue from the index a wheel passes back.
#include <gtest/gtest.h>

#include "platform/render/quality.h"
#include "platform/render/skid_marks.h"
#include "runtime/render/effect_geometry.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

// Lays marks the way a wheel does: each AddSkidMark call returns an index, and the next call
// passes it back to continue the strip, with -1 to begin one. The pieces sit in a ring that the
// tests read directly or turn into triangles with AppendSkidMarks. One test lowers the shared
// quality level, so the fixture puts level 2 back when it is destroyed.
class SkidMarksTest : public test::EngineTest {
protected:
    ~SkidMarksTest() override { Quality::Apply(2); }
    SkidMarks* marks = GameObject::Create("Skids")->AddComponent<SkidMarks>();
};

TEST_F(SkidMarksTest, AStripJoinsItsPiecesAcrossItsWidth) {
    int a = marks->AddSkidMark({0, 0, 0}, Vector3::up(), 1, -1);
    int b = marks->AddSkidMark({0, 0, 1}, Vector3::up(), 0.5f, a);
    ASSERT_EQ(marks->pieces().size(), 2u);
    EXPECT_FALSE(marks->pieces()[static_cast<std::size_t>(a)].joined);
    const auto& piece = marks->pieces()[static_cast<std::size_t>(b)];
    EXPECT_TRUE(piece.joined);
    EXPECT_NEAR(Vector3::Distance(piece.left, piece.right), marks->width, 1e-5);
    EXPECT_NEAR(piece.left.y, 0.02f, 1e-5) << "just above the road";
    std::vector<EffectVertex> quads;
    AppendSkidMarks(*marks, quads);
    ASSERT_EQ(quads.size(), 6u) << "one quad: the strip start has nothing to join";
    // The pieces were laid at 1 and 0.5, so the quad's first vertex takes its alpha from the newer
    // piece.
    EXPECT_FLOAT_EQ(quads[0].color.a, marks->color.a * 0.5f);
}

TEST_F(SkidMarksTest, ClosePointsAreSkippedAndAFarJumpStartsANewStrip) {
    int a = marks->AddSkidMark({0, 0, 0}, Vector3::up(), 1, -1);
    // Getting the same index back means that no piece was added and the strip can go on from
    // there.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0.05f}, Vector3::up(), 1, a), a);
    int far = marks->AddSkidMark({0, 0, 10}, Vector3::up(), 1, a);
    EXPECT_FALSE(marks->pieces()[static_cast<std::size_t>(far)].joined);
}

TEST_F(SkidMarksTest, TheRingKeepsTheLatestPieces) {
    marks->maxPieces = 4;
    int last = -1;
    for (int i = 0; i < 10; ++i) last = marks->AddSkidMark({0, 0, static_cast<float>(i)}, Vector3::up(), 1, last);
    EXPECT_EQ(marks->pieces().size(), 4u);
    // Piece i lands in slot i % 4, so the tenth piece, i = 9, overwrites slot 1.
    EXPECT_EQ(last, 9 % 4);
    float farthest = 0;
    for (const auto& p : marks->pieces()) farthest = std::max(farthest, p.left.z);
    EXPECT_FLOAT_EQ(farthest, 9);
}

TEST_F(SkidMarksTest, WithSkidMarksOffNothingIsLaid) {
    Quality::Apply(0);
    // The -1 is also the value that begins a strip, so a wheel can pass it back unchanged.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, Vector3::up(), 1, -1), -1);
    EXPECT_TRUE(marks->pieces().empty());
}

}  // namespace
}  // namespace crumple
