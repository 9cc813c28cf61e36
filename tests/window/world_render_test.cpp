// The maps' ground as the window shows it, at each quality level: grass on the open ground,
// bare earth on the steep faces, sky above, and the same picture at every level but for its
// sharpness and shadows.
#include "game/scenes/game_scenes.h"
#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

// Compares channels with each other instead of with fixed levels, so shaded grass can still count:
// {90, 110, 80} passes, while {100, 110, 80} fails because green must lead red by more than 10.
bool IsGrass(Rgb c) { return c.g > c.r + 10 && c.g > c.b + 20; }
// Red must lead green here and green must lead red in IsGrass, so no pixel counts as both. {120,
// 100, 80} passes; the floor on red drops very dark pixels.
bool IsEarth(Rgb c) { return c.r > c.g + 8 && c.g > c.b + 8 && c.r > 70; }

class WorldRender : public RenderTest {
protected:
    // Loads one layout as the scene "World". The data root and component classes are set up before
    // the load that builds from them. A failed load only returns from this function, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Show(const std::string& layout) {
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/tests/fixtures/world");
        GameScenes::RegisterComponentClasses();
        SceneManager::RegisterScene("World", 0, [layout](ScenePlan& plan) {
            plan.Step([layout] {
                // Both lambdas hold their own copy of the layout name, so the step does not depend
                // on Show's argument still being alive. Issues are non-fatal failures: each one is
                // reported and the test still goes on to its pictures.
                for (const DataIssue& issue : SceneFiles::BuildNow(layout)) ADD_FAILURE() << issue.Text();
            });
        });
        ASSERT_TRUE(SceneManager::LoadScene("World"));
    }
};

TEST_F(WorldRender, TheGroundReadsAtEveryQualityLevel) {
    ASSERT_NO_FATAL_FAILURE(Show("layouts/ground_showcase"));
    // The scene is loaded once and the levels are switched on it live. Two frames pass after each
    // switch and Shot draws a third, which is the one captured.
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Quality::Apply(level);
        Frames(2);
        auto picture = Shot("world_ground_q" + std::to_string(level));
        ASSERT_TRUE(picture);
        // Limits are shares of the picture: at 640x360 it has 230400 pixels, so grass needs more
        // than 57600 and earth more than 1152.
        int pixels = picture->width() * picture->height();
        EXPECT_GT(CountPixels(*picture, IsGrass), pixels / 4);
        EXPECT_GT(CountPixels(*picture, IsEarth), pixels / 200) << "the bank's and the hills' steep faces";
        EXPECT_GT(CountPixels(*picture, IsSkyBlue, 0, 0, -1, picture->height() / 6), pixels / 30);
    }
}

TEST_F(WorldRender, RoadsShowTheirAsphaltPaintAndKerbsAtEveryQualityLevel) {
    ASSERT_NO_FATAL_FAILURE(Show("layouts/roads_showcase"));
    // The brightness ranges keep the road's colours apart: asphalt's red stays below 110, while
    // paint needs more than 170. Yellow needs blue below 90 and paint blue above 160, so white
    // lines cannot pass for the double line.
    auto asphalt = [](Rgb c) { return IsGrey(c, 12) && c.r > 25 && c.r < 110; };
    auto paint = [](Rgb c) { return c.r > 170 && c.g > 170 && c.b > 160; };
    auto yellow = [](Rgb c) { return c.r > 150 && c.g > 110 && c.b < 90 && c.r > c.b + 80; };
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Quality::Apply(level);
        Frames(2);
        auto picture = Shot("world_roads_q" + std::to_string(level));
        ASSERT_TRUE(picture);
        int pixels = picture->width() * picture->height();
        EXPECT_GT(CountPixels(*picture, asphalt), pixels / 8);
        EXPECT_GT(CountPixels(*picture, paint), pixels / 400) << "lines and the zebra crossing";
        EXPECT_GT(CountPixels(*picture, yellow), pixels / 2000) << "the cross street's double line";
        EXPECT_GT(CountPixels(*picture, IsGrass), pixels / 20);
    }
}

TEST_F(WorldRender, TheRoadsideAndTheSkyReadAtEveryQualityLevel) {
    ASSERT_NO_FATAL_FAILURE(Show("layouts/dressing_showcase"));
    // The cap on green keeps bright grass from counting as tree crowns.
    auto leaves = [](Rgb c) { return c.g > c.r + 15 && c.g > c.b + 15 && c.g < 120; };
    auto wood = [](Rgb c) { return c.r > c.b + 30 && c.r > c.g + 10 && c.r < 190; };
    auto glow = [](Rgb c) { return c.r > 235 && c.g > 215 && c.b > 160; };
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Quality::Apply(level);
        Frames(2);
        auto picture = Shot("world_dressing_q" + std::to_string(level));
        ASSERT_TRUE(picture);
        int pixels = picture->width() * picture->height();
        EXPECT_GT(CountPixels(*picture, leaves), pixels / 50) << "tree crowns";
        EXPECT_GT(CountPixels(*picture, wood), pixels / 600) << "fences and trunks";
        // A fixed count, not a share, since lamp heads cover very few pixels.
        EXPECT_GT(CountPixels(*picture, glow), 20) << "lamp heads";
        // The top fifth is 72 rows, or 46080 pixels, and the limit is 11520, so a quarter of it
        // must be sky and the rest may be covered.
        EXPECT_GT(CountPixels(*picture, IsSkyBlue, 0, 0, -1, picture->height() / 5), pixels / 20);
    }
}

}  // namespace
}  // namespace crumple::test
