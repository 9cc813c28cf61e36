// The three quality levels and what each switches.
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/render/quality.h"

namespace crumple {
namespace {

// Applies quality levels through static calls and reads back the settings each one switches:
// render scale, effects, target frame rate and shadow map size. The settings are shared by the
// whole process, so they outlive a test. The fixture therefore applies level 2 when it is
// destroyed, and no test hands a lowered level or scale to the next.
class QualityTest : public ::testing::Test {
protected:
    ~QualityTest() override { Quality::Apply(2); }
};

TEST_F(QualityTest, EachLevelSetsItsRow) {
    struct Row {
        int level;
        float renderScale;
        bool effects;
        int frameRate;
        int shadowMap;
    };
    for (Row r : {Row{0, 0.6f, false, 30, 0}, Row{1, 0.8f, true, 30, 1024}, Row{2, 1.0f, true, 60, 2048}}) {
        SCOPED_TRACE(r.level);
        Quality::Apply(r.level);
        EXPECT_EQ(Quality::level(), r.level);
        EXPECT_FLOAT_EQ(Quality::renderScale(), r.renderScale);
        EXPECT_EQ(Quality::skidMarks(), r.effects);
        EXPECT_EQ(Quality::particleEffects(), r.effects);
        EXPECT_EQ(Application::targetFrameRate(), r.frameRate);
        EXPECT_EQ(Quality::shadowMapSize(), r.shadowMap);
    }
}

TEST_F(QualityTest, HighAfterAThirtyFrameStartRaisesTheTargetToSixty) {
    Application::setTargetFrameRate(30);
    Quality::Apply(2);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(QualityTest, AnUndefinedLevelIsOnlyKept) {
    // Level 0 goes first because no other row has its 0.6 scale, so an undefined level that fell
    // back to another row would show.
    Quality::Apply(0);
    for (int level : {3, -1, 99}) {
        Quality::Apply(level);
        EXPECT_EQ(Quality::level(), level);
        EXPECT_FALSE(Quality::Preset(level));
        EXPECT_FLOAT_EQ(Quality::renderScale(), 0.6f) << "the level-0 row stays in force";
        EXPECT_EQ(Application::targetFrameRate(), 30);
    }
}

TEST_F(QualityTest, RenderScaleStaysWithinAQuarterAndFull) {
    // Both inputs lie outside the range: 0.01 is raised to 0.25 and 3 is cut to 1.
    Quality::setRenderScale(0.01f);
    EXPECT_FLOAT_EQ(Quality::renderScale(), 0.25f);
    Quality::setRenderScale(3);
    EXPECT_FLOAT_EQ(Quality::renderScale(), 1);
}

}  // namespace
}  // namespace crumple
