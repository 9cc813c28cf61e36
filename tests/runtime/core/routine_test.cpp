/*
 * Checks how coroutines on a component start, wait and end, with the engine stepped by hand a
 * number of frames at a time. Each test starts a routine on a component in a loaded scene, moves
 * the clock, and reads counters or lists that the routine's body changes by reference. Waits on
 * frames, game time, real time, a condition and another routine come first, then the ways to end:
 * by handle, by losing the owner, from inside the routine, and by an exception. StartCoroutine
 * itself runs the body up to its first wait, so a counter may move before any frame has passed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

class Host : public Component {};

class RoutineTest : public test::EngineTest {
protected:
    void SetUp() override {
        LoadSceneNow("Test", [] {});
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

// Never finishes by itself, so a test stops it or lets its owner go. The coroutine keeps count as
// a reference, so the caller's variable must still exist whenever the routine is resumed. The
// count rises after the wait, so the first tick comes one full wait after the start.
Routine CountEvery(float seconds, bool real, int& count) {
    for (;;) {
        if (real) {
            co_await RealSeconds(seconds);
        } else {
            co_await Seconds(seconds);
        }
        ++count;
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    int before = 0, after = 0;
    // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
    // that outlasts the last resume; a temporary would be gone after the StartCoroutine line.
    auto r = [&]() -> Routine {
        ++before;
        co_await NextFrame();
        ++after;
    };
    host->StartCoroutine(r());
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    Frames(1);
    EXPECT_EQ(after, 1);
}

// Game-time waits follow the time scale; real-time waits ignore it.
struct ScaleCase {
    float scale;
    // For scale 0.4, 190 frames at 60 a second are about 3.17 s real and 1.27 s of game time,
    // which gives one tick.
    int gameTicks;  // after a little over 3 s of real frames, with a 1 s wait
    int realTicks;
};

// WithParamInterface is used because RoutineTest already brings a gtest Test base; TestWithParam
// would add a second one.
class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, GameAndRealWaits) {
    const ScaleCase& c = GetParam();
    int game = 0, real = 0;
    host->StartCoroutine(CountEvery(1.0f, false, game));
    host->StartCoroutine(CountEvery(1.0f, true, real));
    // Both routines are already inside their first wait here, so the game wait has to follow a
    // scale that changes after it began.
    Time::setTimeScale(c.scale);
    Frames(180 + 10);  // a wait ends on the first frame at or past its time
    EXPECT_EQ(game, c.gameTicks);
    EXPECT_EQ(real, c.realTicks);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 3, 3}, ScaleCase{0.0f, 0, 3},
                                           ScaleCase{0.2f, 0, 3}, ScaleCase{0.4f, 1, 3}),
                         [](const auto& info) {
                             // A gtest name may hold only letters, digits and underscores, so 0.4
                             // becomes "scale_4_tenths". Scales that differ by less than a tenth
                             // could yield the same name, which gtest refuses.
                             return "scale_" + std::to_string(static_cast<int>(info.param.scale * 10)) + "_tenths";
                         });

TEST_F(RoutineTest, SlowMotionStretchesGameWaits) {
    int game = 0;
    host->StartCoroutine(CountEvery(1.0f, false, game));
    Time::setTimeScale(0.2f);
    Frames(60 * 5 + 2);  // 5 s of real frames = 1 s of game time
    EXPECT_EQ(game, 1);
}

// A wait of a whole number of frames ends on the same frame whatever the clock read when it
// began: the clock is a sum of frame lengths whose rounding grows with it, and a drive started
// later in a run (a map loaded after others) must keep to the same frames as a fresh start.
struct WholeFramesCase {
    int framesPerSecond;
    int framesBefore;  // how far the clock has run when the wait begins
};

class RoutineWholeFramesTest : public RoutineTest, public ::testing::WithParamInterface<WholeFramesCase> {};

TEST_P(RoutineWholeFramesTest, ASecondsWaitEndsOnTheSameFrameWhateverTheClockRead) {
    const WholeFramesCase& c = GetParam();
    const double frame = 1.0 / c.framesPerSecond;
    Frames(c.framesBefore, frame);
    for (bool real : {true, false}) {
        int ticks = 0;
        RoutineHandle counting = host->StartCoroutine(CountEvery(1.0f, real, ticks));
        int frames = 0;
        // The limit of two seconds' worth of frames turns a wait that never ends into a failed
        // check instead of a hang.
        while (ticks == 0 && frames < 2 * c.framesPerSecond) {
            Frames(1, frame);
            ++frames;
        }
        // The routine writes to this pass's ticks, so it must stop before the variable goes out of
        // scope and the next pass runs more frames.
        host->StopCoroutine(counting);
        EXPECT_EQ(frames, c.framesPerSecond) << (real ? "RealSeconds" : "Seconds");
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWholeFramesTest,
                         ::testing::Values(WholeFramesCase{12, 0}, WholeFramesCase{12, 2}, WholeFramesCase{12, 42},
                                           WholeFramesCase{12, 1000}, WholeFramesCase{60, 0},
                                           WholeFramesCase{60, 26}, WholeFramesCase{60, 5000}),
                         [](const auto& info) {
                             return std::to_string(info.param.framesPerSecond) + "fps_after_" +
                                    std::to_string(info.param.framesBefore) + "_frames";
                         });

TEST_F(RoutineTest, UntilEndOfFrameAndFixedStep) {
    bool flag = false;
    std::vector<std::string> seen;
    auto r = [&]() -> Routine {
        co_await Until([&] { return flag; });
        seen.push_back("until");
        co_await EndOfFrame();
        seen.push_back("eof");
        co_await FixedStep();
        seen.push_back("fixed");
    };
    host->StartCoroutine(r());
    Frames(3);
    EXPECT_TRUE(seen.empty());
    // Set between frames: the next frame sees the condition hold, and the same frame's end then
    // finishes the EndOfFrame wait. The FixedStep wait starts only there, so it ends in the frame
    // after.
    flag = true;
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"until", "eof"}));
    Frames(1);
    EXPECT_EQ(seen.back(), "fixed");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    std::vector<int> order;
    auto inner = [&]() -> Routine {
        order.push_back(1);
        co_await NextFrame();
        order.push_back(2);
    };
    auto outer = [&]() -> Routine {
        // The inner routine starts at once, hence the 1 before any frame, and the outer one goes
        // on in the same frame in which the inner one ends.
        co_await inner();
        order.push_back(3);
    };
    host->StartCoroutine(outer());
    EXPECT_EQ(order, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, StoppedByHandleOwnerDestroyOrDeactivation) {
    int a = 0, b = 0, c = 0;
    RoutineHandle h = host->StartCoroutine(CountEvery(0.1f, false, a));
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(CountEvery(0.1f, false, b));
    Host* third = GameObject::Create("third")->AddComponent<Host>();
    third->StartCoroutine(CountEvery(0.1f, false, c));
    Frames(10);
    EXPECT_TRUE(host->IsRunning(h));
    host->StopCoroutine(h);
    EXPECT_FALSE(h);
    Destroy(&other->gameObject());
    third->gameObject().SetActive(false);
    // Taken with no frame in between, so even one late tick on the next frame would show. The 60
    // frames that follow are about 1 s, enough for several 0.1 s ticks if a routine still ran.
    int a0 = a, b0 = b, c0 = c;
    Frames(60);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);
    EXPECT_EQ(c, c0);
    third->gameObject().SetActive(true);  // does not come back by itself
    Frames(60);
    EXPECT_EQ(c, c0);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    RoutineHandle handle;
    int steps = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            ++steps;
            // The first step runs inside StartCoroutine, before handle is assigned, so the stop
            // waits for a later step. The body still goes on to its co_await and is not resumed
            // from there.
            if (steps == 3) host->StopCoroutine(handle);
            co_await NextFrame();
        }
    };
    handle = host->StartCoroutine(r());
    Frames(10);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, AnEscapingExceptionEndsTheRoutineAndIsLogged) {
    // The capture is shared by the whole process, so it is emptied first and switched off at the
    // end.
    Log::SetCapture(true);
    Log::ClearCapture();
    auto r = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(r());
    Frames(2);
    EXPECT_NE(Log::Captured().find("boom"), std::string::npos);
    Log::SetCapture(false);
}

}  // namespace
}  // namespace crumple
