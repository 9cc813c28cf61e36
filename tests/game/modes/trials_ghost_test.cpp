// The ghost of a trial's best run: its file format, the run kept when it is the fastest, the
// translucent car that replays it on the race clock, the pause button that hides it, and a
// broken file that is set aside without stopping the trial.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/modes/ghost_car.h"
#include "game/modes/ghost_run.h"
#include "platform/local_files.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/modes/trial_fixture.h"

namespace crumple::test {
namespace {

// The first tests write, damage and sample a run of two poses in memory, with no scene. The
// fixture then races trial 1 of the test track, sets the race clock just before the finish and
// reads the kept run back from disk. Files stay in the test's temporary folder from one race to
// the next, which is how a second race meets the first one's ghost.
GhostRun TwoPoses() {
    GhostRun run;
    run.car = "L04";
    run.time = 12.5f;
    run.poses = {{{0, 1, 0}, Quaternion::identity()}, {{10, 1, 20}, Quaternion::Euler(0, 90, 0)}};
    return run;
}

TEST(GhostRunFile, ARunReadsBackAsItWasWritten) {
    GhostRun run = TwoPoses();
    std::string error;
    auto back = GhostRun::Parse(run.Serialize(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->car, "L04");
    EXPECT_FLOAT_EQ(back->time, 12.5f);
    ASSERT_EQ(back->poses.size(), 2u);
    // The text holds positions with three decimals, so the comparison allows for that rounding.
    EXPECT_NEAR(back->poses[1].position.z, 20, 1e-3);
    EXPECT_NEAR(back->poses[1].rotation.y, run.poses[1].rotation.y, 1e-4);
}

TEST(GhostRunFile, AFileThatIsNotARunIsRefusedWithTheReason) {
    std::string good = TwoPoses().Serialize();
    struct Case { std::string text; const char* reason; };
    // The searched text must occur in the good file: otherwise find gives npos and replace throws,
    // so a changed format cannot leave a case undamaged unnoticed.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    for (const Case& c : {Case{"", "does not start with"},
                          Case{replaced("crumple-ghost 1", "crumple-ghost 9"), "does not start with"},
                          Case{replaced("car L04", "car"), "line 2"},
                          Case{replaced("time 12.5", "time -3"), "line 3"},
                          Case{replaced("poses 2", "poses 3"), "pose 3 of 3"},
                          Case{replaced("poses 2", "poses 1"), "more than 1 poses"},
                          Case{replaced("poses 2", "poses 0"), "line 4"},
                          Case{replaced("10.000", "nan"), "pose 2 of 2"},
                          Case{good.substr(0, good.size() / 2), "pose"}}) {
        std::string error;
        EXPECT_FALSE(GhostRun::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(GhostRunFile, TheGhostMovesBetweenItsPosesAndStopsAtTheLast) {
    GhostRun run = TwoPoses();
    // Poses lie a tenth of a second apart, so 0.05 s is halfway from x 0 to 10 and from z 0 to 20.
    // Times outside the poses hold the nearest end.
    EXPECT_NEAR(run.At(0.05f).position.x, 5, 1e-4);
    EXPECT_NEAR(run.At(0.05f).position.z, 10, 1e-4);
    EXPECT_NEAR(run.At(3).position.x, 10, 1e-4) << "after the end it waits at the finish";
    EXPECT_NEAR(run.At(-1).position.x, 0, 1e-4);
}

class TrialGhostTest : public TrialTest {
protected:
    // The base class has already made the folder when this runs. The setting is static, so it is
    // set for each test before a race can write.
    TrialGhostTest() { LocalFiles::SetFolder(dir.path().string()); }
    ~TrialGhostTest() override { LocalFiles::SetFolder(""); }

    // A run of trial 1 from the garage's start, finished at `finishTime` on the race clock.
    void Run(float finishTime) {
        // Loads the track afresh, so a test may call Run several times.
        Open(1);
        MissionController& mc = *Trial(1);
        StartRace(mc);
        Frames(10);
        DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1"));
        DropCarAt(Marker("Missions/Trial1/CheckPoints/CP2"));
        // Set as late as possible, since the clock runs on through the earlier legs.
        mc.time = finishTime;
        DropCarAt(Marker("Missions/Trial1/CheckPoints/Finish"), 4);
        ASSERT_FALSE(mc.MissionInProgress());
    }
    // Must name the same file that Load reads, as one test plants a broken one here.
    std::filesystem::path File() const { return dir.path() / GhostCar::FileName("TrialTrack", 1); }
    static std::optional<GhostRun> Kept() { return GhostCar::Load("TrialTrack", 1); }
};

TEST_F(TrialGhostTest, TheFastestFinishedRunIsKept) {
    Run(30);
    ASSERT_TRUE(Kept());
    EXPECT_FLOAT_EQ(Kept()->time, 30);
    EXPECT_FALSE(Kept()->car.empty());
    // Under a second is really driven after GO!, worth about ten poses. The count passes 100
    // because recording follows the race clock, which jumps to 30 s.
    EXPECT_GT(Kept()->poses.size(), 100u) << "ten poses a second of race";
    Run(45);
    EXPECT_FLOAT_EQ(Kept()->time, 30) << "a slower run leaves the best one";
    Run(20);
    EXPECT_FLOAT_EQ(Kept()->time, 20);
}

TEST_F(TrialGhostTest, ALaterRaceShowsTheKeptRunAsATranslucentCarOnTheRaceClock) {
    // Leaves the run that the second race replays.
    Run(30);
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    Frames(3);
    GhostCar* ghosts = GhostCar::Instance;
    ASSERT_TRUE(ghosts && ghosts->IsReplaying());
    GameObject* ghost = ghosts->Ghost();
    ASSERT_TRUE(ghost && ghost->activeSelf());
    auto parts = ghost->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts[0]->sharedMaterial->shading, Material::Shading::Transparent);
    EXPECT_LT(parts[0]->sharedMaterial->color.a, 1);
    EXPECT_TRUE(ghost->GetComponentsInChildren<Collider>().empty()) << "nothing to crash into";
    // The expected place is worked out from the file at the current clock, so a ghost running on a
    // clock of its own would drift off it.
    GhostPose expected = Kept()->At(mc.time);
    EXPECT_NEAR((ghost->transform().position() - expected.position).magnitude(), 0, 0.01f);

    GhostCar::SetShown(false);
    EXPECT_FALSE(ghost->activeSelf()) << "the pause panel's button hides it";
    GhostCar::SetShown(true);
    EXPECT_TRUE(ghost->activeSelf());
}

TEST_F(TrialGhostTest, ABrokenFileIsSetAsideAndTheNextFinishedRunTakesItsPlace) {
    std::filesystem::create_directories(File().parent_path());
    // Announces 4000 poses and holds one unfinished line. It is written before the track opens, so
    // the race starts with it in place.
    std::ofstream(File()) << "crumple-ghost 1\ncar L04\ntime 5\nposes 4000\n1 2 3\n";
    Run(40);
    EXPECT_FALSE(GhostCar::Instance->IsReplaying());
    auto kept = Kept();
    ASSERT_TRUE(kept) << "the finished run replaced it";
    EXPECT_FLOAT_EQ(kept->time, 40);
    // The name goes on after the dash, so files are counted by their beginning.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
        if (entry.path().filename().string().starts_with("TrialTrack_1.ghost.corrupt-")) ++aside;
    }
    EXPECT_EQ(aside, 1) << "the broken file is kept aside, not overwritten";
}

}  // namespace
}  // namespace crumple::test
