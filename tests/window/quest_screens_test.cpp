// The daily quests in the window (scripts/quests.crumple): the quest window under the daily
// reward calendar on the run's first garage visit, then with its four rows, the free money's x2
// after collecting, and the quest-complete notice over a map, clear of the play screen's popups.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

using QuestScreens = ScriptedWindowRun;

bool Green(Picture::Rgb c) { return c.g > 150 && c.r < 110 && c.b < 120; }  // collect buttons, progress
bool Gold(Picture::Rgb c) { return c.r > 220 && c.g > 170 && c.b < 110; }   // rewards, the notice's title

TEST_F(QuestScreens, TheWindowItsFreeMoneyAndTheNotice) {
    ASSERT_NO_FATAL_FAILURE(Play("quests.crumple"));
    Picture both = Shot("quests_under_calendar");
    if (both.pixels) {
        // The calendar's coins in the middle; of the quest window only the dimmed title band
        // shows above it, no longer the bright orange of the band itself.
        EXPECT_GT(both.Share(Gold, 230 * both.height / 720, 290 * both.height / 720), 0.03);
        EXPECT_LT(both.Share(Orange, 30 * both.height / 720, 60 * both.height / 720, 200 * both.width / 1280,
                             1080 * both.width / 1280), 0.05);
    }
    Picture window = Shot("quests_window");
    if (window.pixels) {
        EXPECT_GT(window.Variety(), 40);
        // The free money's collect button in the top row, the drive quest's bar almost full.
        EXPECT_GT(window.Share(Green, 160 * window.height / 720, 240 * window.height / 720), 0.03);
        EXPECT_GT(window.Share(Light), 0.004) << "the rows' descriptions";
    }
    Picture x2 = Shot("quests_free_money_x2");
    if (x2.pixels) {
        // The x2 button (orange) where the collect button was.
        EXPECT_GT(x2.Share(Orange, 160 * x2.height / 720, 240 * x2.height / 720, 860 * x2.width / 1280,
                           1060 * x2.width / 1280), 0.1);
    }
    Picture notice = Shot("quest_notice");
    if (notice.pixels) {
        // The notice rises in the right column, under the coin counter; its title is gold on
        // green. The middle of the top, where the stunt combo shows, stays clear of it.
        EXPECT_GT(notice.Share(Gold, 200 * notice.height / 720, 300 * notice.height / 720, 880 * notice.width / 1280,
                               1260 * notice.width / 1280), 0.01);
        EXPECT_LT(notice.Share(Gold, 80 * notice.height / 720, 260 * notice.height / 720, 420 * notice.width / 1280,
                               860 * notice.width / 1280), 0.002);
    }
}

}  // namespace
}  // namespace crumple::test
