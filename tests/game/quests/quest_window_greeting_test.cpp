// The quest window greets the player on the first garage visit of every run once the guided
// tour is over, and shares the screen with the daily reward calendar: the calendar lies over
// it and takes the taps until it is closed, then the quest window is the player's.
#include <fstream>

#include "game/garage/daily_reward_popup.h"
#include "game/quests/quest_manager.h"
#include "game/services/scene_loader.h"
#include "runtime/core/device_settings.h"
#include "runtime/input/input_system.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

constexpr std::string_view kWindow = "GarageCanvas/QuestsWindow";
constexpr std::string_view kCalendar = "DailyRewardCanvas/DailyRewardPopup";

class QuestWindowGreeting : public GarageTest {
protected:
    QuestWindowGreeting() { TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    ~QuestWindowGreeting() override { TheDevice().reachability.reset(); }

    void UseFolder(const std::string& name, bool tour) {
        data = dir.file(name);
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json")
            << R"({"EnablePreTutor": false, "EnableTutor": )" << (tour ? "true" : "false") << "}";
    }
    static void Reenter(GameRun& run) {
        SceneLoader::Instance->LoadLevelByName("Garage");
        ASSERT_TRUE(run.RunUntilScene("Garage"));
        run.Frames(5);
    }
    static bool WindowOpen() { return Active(kWindow) && Active("GarageCanvas/QuestsBlocker"); }
    // A finger's tap at the centre of the widget, wherever it lies under others.
    static void TapOn(GameRun& run, std::string_view path) {
        auto* rect = Find<RectTransform>(path);
        ASSERT_TRUE(rect) << path;
        InputSystem::TouchDown(1, rect->screenRect().center());
        run.Frames(1);
        InputSystem::TouchUp(1);
        run.Frames(2);
    }
};

TEST_F(QuestWindowGreeting, OpensOnTheFirstGarageVisitOfEachRunWithTheTourOver) {
    struct Case {
        const char* name;
        bool tour;       // the guided tour starts with the first car and is still running
        int runs;        // the last run is the one looked at; each earlier one visited once
        int visits;      // garage visits in the last run
        bool open;
    };
    const Case cases[] = {
        {"first visit of a run, tour over", false, 1, 1, true},
        {"first visit of a run, tour running", true, 1, 1, false},
        {"second visit in the same run", false, 1, 2, false},
        {"first visit of a new run", false, 2, 1, true},
    };
    int folder = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFolder("case" + std::to_string(folder++), c.tour);
        std::unique_ptr<GameRun> run = EnterWithFirstCar();
        for (int r = 1; r < c.runs; ++r) {
            run.reset();
            run = Enter();
        }
        for (int v = 1; v < c.visits; ++v) Reenter(*run);
        EXPECT_EQ(WindowOpen(), c.open);
        EXPECT_EQ(QuestManager::Instance->questUIList.size(), 4u) << "the rows are there either way";
        run.reset();
    }
}

TEST_F(QuestWindowGreeting, TheCalendarLiesOverTheQuestWindowAndEachTakesItsOwnTaps) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(WindowOpen());
    ASSERT_TRUE(Active(kCalendar)) << "a first entry has its daily reward due";

    // The quest window's close button lies under the calendar: the calendar takes the tap.
    TapOn(*run, std::string(kWindow) + "/CloseButton");
    EXPECT_TRUE(WindowOpen());
    EXPECT_TRUE(Active(kCalendar));

    TapOn(*run, std::string(kCalendar) + "/Panel/CloseButton");
    run->Frames(30);
    EXPECT_FALSE(DailyRewardPopup::Instance && Active(kCalendar));
    ASSERT_TRUE(WindowOpen()) << "closing the calendar leaves the quests";

    TapOn(*run, std::string(kWindow) + "/CloseButton");
    EXPECT_FALSE(WindowOpen());
}

}  // namespace
}  // namespace crumple::test
