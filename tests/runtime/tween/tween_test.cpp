/*
 * Drives the tween engine through simulated frames and checks the values, callbacks and handle
 * states that come out. The easing curves are tested as plain functions; the other tests start a
 * tween or sequence, step time through the fixture and read the tweened variable at a chosen
 * moment. Mid-run values are compared with a tolerance, while end values are mostly compared
 * exactly, because a finished tween has to land on its target. Settings such as ease, delay and
 * loops are chained on before the first frame is stepped.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// GoogleTest builds a fresh fixture for each test, so value starts at 0 every time. Seconds rounds
// to the nearest frame: 0.25 s gives 15 frames.
class TweenTest : public EngineTest {
protected:
    // Steps whole seconds at 60 frames a second.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    float value = 0;
    // Both lambdas capture this, so the tween reads and writes the fixture's own value and must
    // not step once the fixture is gone. The start value is not passed in; the tween fetches it
    // through the getter.
    Tween ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, so it relies on them being contiguous between Linear and
    // InOutBounce. A curve placed outside that span needs these bounds moved.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 0), 0);
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1), 1);
        // Time past the end is clamped, so a frame that overshoots the duration still yields
        // exactly 1.
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1.5f), 1);
    }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
    struct Case { Ease ease; float t; float expected; };
    // The expected values follow from the curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InOutQuint at 0.25 is 16 * 0.25^5 =
    // 0.015625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InQuint, 0.5f, 0.03125f},  {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutQuint, 0.25f, 0.015625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Back overshoots past the end before settling; InBack dips below the start first.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, RunsForItsDurationAndEndsExactlyOnItsValue) {
    int completed = 0;
    ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Seconds(0.5);
    EXPECT_NEAR(value, 5, 0.01f);
    Seconds(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    // A further second past the end shows that completion fires once and that the finished tween
    // leaves the active count.
    Seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ValueTo(1, 1);
    Seconds(0.5);
    // 1 - (1 - 0.5)^2 = 0.75, where a linear tween would be at 0.5.
    EXPECT_NEAR(value, 0.75f, 0.01f);
}

TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayEnds) {
    value = 0;
    ValueTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_EQ(value, 0);
    value = 4;  // changed while the tween waits
    // The first 0.25 s uses up the delay and the other 0.5 s is half the run: 4 + (10 - 4) * 0.5 =
    // 7. A start value read at creation would give 5 instead.
    Seconds(0.25 + 0.5);
    EXPECT_NEAR(value, 7, 0.05f);
}

TEST_F(TweenTest, GameTimeTweensStopAtTimeScaleZeroUnscaledOnesRun) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) is what detaches this tween from the time scale; the two are otherwise set
    // up alike.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::setTimeScale(0);
    Seconds(0.5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 0.01f);
    // At half speed, 0.5 s of frames moves the scaled tween by 0.25 s. The unscaled one already
    // had 0.5 s behind it and finishes.
    Time::setTimeScale(0.5f);
    Seconds(0.5);
    EXPECT_NEAR(scaled, 0.25f, 0.01f);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    float restart = 0, yoyo = 0;
    int restartDone = 0, yoyoDone = 0;
    Tweens::To([&] { return restart; }, [&](float v) { restart = v; }, 1, 1)
        .SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++restartDone; });
    Tweens::To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1, 1)
        .SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    // Both tweens are now 0.25 s into their second pass, so the restarting one is at 0.25 and the
    // yoyo at 1 - 0.25 = 0.75.
    Seconds(1.25);
    EXPECT_NEAR(restart, 0.25f, 0.02f);  // second run, from the start again
    EXPECT_NEAR(yoyo, 0.75f, 0.02f);     // on its way back
    Seconds(0.75);
    EXPECT_EQ(yoyo, 0);  // two yoyo loops end where they began
    EXPECT_EQ(yoyoDone, 1);
    // At 2 s the restarting tween has finished two of its three loops. Completion belongs to the
    // whole run, not to each loop.
    EXPECT_EQ(restartDone, 0);
    Seconds(1);
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(restartDone, 1);
}

TEST_F(TweenTest, EndlessYoyoPulsesUntilKilled) {
    bool completed = false;
    Tween pulse = ValueTo(0.8f, 1).SetEase(Ease::InSine).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Set after the tween is created but before a frame runs, so the pulse still picks up 1 as its
    // start and swings between 1 and 0.8.
    value = 1;
    float lowest = 1, highest = 0;
    // Steps one frame at a time to catch the extremes: ten seconds hold five trips out and back.
    for (int i = 0; i < 60 * 10; ++i) {
        Frames(1);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(lowest, 0.8f, 0.01f);
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    int completed = 0;
    Tween a = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Seconds(0.5);
    // A plain Kill leaves the value at its current point and does not count as completion.
    a.Kill();
    float stopped = value;
    Seconds(1);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completed, 0);

    value = 0;
    int killed = 0;
    Tween b = ValueTo(10, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    // No frame has run yet, so Complete alone must write the end value and fire both callbacks.
    // Ending normally also counts as a kill for OnKill.
    b.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    b.Kill(true);  // an inert handle does nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenOfADestroyedObjectDiesQuietly) {
    GameObject* go = nullptr;
    LoadSceneNow("Scene", [&] { go = GameObject::Create("Panel"); });
    bool completed = false;
    Tween t = Tweens::LocalMoveX(go->transform(), 100, 1).OnComplete([&] { completed = true; });
    Seconds(0.25);
    // The tween is a quarter through when its transform goes away. It has to be dropped rather
    // than write to that transform again, and without reporting completion.
    Destroy(go);
    Seconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillByTargetFindsComponentAndObjectTweens) {
    GameObject* go = nullptr;
    RectTransform* rt = nullptr;
    Image* image = nullptr;
    LoadSceneNow("Scene", [&] {
        go = GameObject::Create("Panel");
        rt = go->AddComponent<RectTransform>();
        image = go->AddComponent<Image>();
    });
    Tweens::AnchorPosX(*rt, 0, 1);
    Tweens::Fade(*image, 0, 1);
    Tween other = ValueTo(1, 1);
    // Killing by object also matches tweens on that object's components and returns how many were
    // stopped. The ValueTo tween has only lambdas and no object, so it survives.
    EXPECT_EQ(Tweens::Kill(*go), 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, AnchoredSlideLandsOnTheSpot) {
    RectTransform* rt = nullptr;
    LoadSceneNow("Scene", [&] { rt = GameObject::Create("Panel")->AddComponent<RectTransform>(); });
    rt->anchoredPosition = {-1300, 20};
    Tweens::AnchorPosX(*rt, 0, 0.25f).SetUpdate(true);
    Seconds(0.1);
    EXPECT_GT(rt->anchoredPosition.x, -1300);
    EXPECT_LT(rt->anchoredPosition.x, 0);
    // 0.3 s in total is past the 0.25 s duration, so x must be exactly 0, while y was never part
    // of the tween.
    Seconds(0.2);
    EXPECT_EQ(rt->anchoredPosition.x, 0);
    EXPECT_EQ(rt->anchoredPosition.y, 20);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    std::vector<std::string> events;
    float a = 0, b = 0, c = 0;
    // The lambdas refer to the caller's variable through v, so a, b and c have to outlive the
    // sequence.
    auto tweenOf = [&](float& v, const char* name) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetEase(Ease::Linear)
            .OnComplete([&events, name] { events.push_back(name); });
    };
    Sequence seq = Tweens::NewSequence();
    // The timeline is: start at 0, a from 0 to 1, b and c together from 1 to 2, a gap up to 2.5,
    // then end. Join shares the slot of the tween before it, so c adds nothing to the duration.
    seq.AppendCallback([&] { events.push_back("start"); })
        .Append(tweenOf(a, "a"))
        .Append(tweenOf(b, "b"))
        .Join(tweenOf(c, "c"))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("end"); });
    seq.OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Seconds(0.5);
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_EQ(b, 0);  // not reached yet: untouched
    Seconds(1);
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 0.02f);
    EXPECT_NEAR(c, 0.5f, 0.02f);
    Seconds(1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    // b and c finish at the same moment and report in the order they were added; the sequence's
    // own completion comes after its last callback.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "a", "b", "c", "end", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, LoopingSequenceRewindsAndCallsBackEachLoop) {
    int calls = 0;
    float v = 0;
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; });
    seq.SetLoops(3);
    // One pass lasts 0.5 s, so 0.75 s is one full pass plus half of the second, which only gives
    // 0.5 if v was rewound.
    Seconds(0.75);
    EXPECT_NEAR(v, 0.5f, 0.05f);  // back at the start, half way again
    Seconds(0.75);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ATweenInASequenceNoLongerRunsOnItsOwn) {
    float v = 0;
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
    Sequence seq = Tweens::NewSequence();
    // On its own, t would have reached 0.5 after half a second. Inside the sequence it waits for
    // the interval, then is half done at 1.5 s.
    seq.AppendInterval(1).Append(t);
    Seconds(0.5);
    EXPECT_EQ(v, 0);
    Seconds(1);
    EXPECT_NEAR(v, 0.5f, 0.02f);
}

TEST_F(TweenTest, TypedTextScramblesWhatIsNotShownYet) {
    Text* text = nullptr;
    LoadSceneNow("Scene", [&] { text = GameObject::Create("Label")->AddComponent<Text>(); });
    // With a linear ease, half the time reveals 4 of the 9 characters (4.5 cut down), which is the
    // word before the space.
    Tweens::TypeText(*text, "best 1234", 1, true).SetEase(Ease::Linear);
    Seconds(0.5);
    const std::string& mid = text->text;
    // Has to stop the test on failure, since the substr and index calls below rely on the length.
    // The hidden part is filled in, so the length is full from the start.
    ASSERT_EQ(mid.size(), 9u);
    EXPECT_EQ(mid.substr(0, 4), "best");
    EXPECT_EQ(mid[4], ' ');
    for (char ch : mid.substr(5)) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(ch)) << mid;
    Seconds(0.5);
    EXPECT_EQ(text->text, "best 1234");
}

// The scrambled letters are only a look: a roll on screen leaves the game's seeded sequence
// where it was, so a scripted run plays the same whichever screens it passes.
TEST_F(TweenTest, ScrambledTextLeavesTheGamesRandomSequenceAlone) {
    Text* text = nullptr;
    LoadSceneNow("Scene", [&] { text = GameObject::Create("Label")->AddComponent<Text>(); });
    // Notes the number that seed 7 gives first, then seeds again. If the scramble drew from this
    // generator, the draw at the end would differ.
    Random::InitState(7);
    int untouched = Random::Range(0, 1 << 30);
    Random::InitState(7);
    Tweens::TypeText(*text, "records 1234", 1, true);
    Seconds(0.5);
    EXPECT_EQ(Random::Range(0, 1 << 30), untouched);
}

TEST_F(TweenTest, TypedTextWithoutScrambleGrowsByWholeCharacters) {
    Text* text = nullptr;
    LoadSceneNow("Scene", [&] { text = GameObject::Create("Label")->AddComponent<Text>(); });
    // Half of 5 letters is 2, or 4 bytes. Cutting at half of the 10 bytes would split the third
    // letter.
    Tweens::TypeText(*text, "Гараж", 1).SetEase(Ease::Linear);  // two bytes a letter
    Seconds(0.5);
    EXPECT_EQ(text->text, "Га");
}

TEST_F(TweenTest, ResetDropsEveryTween) {
    ValueTo(1, 1);
    // Drops the tween before it has run a frame; the one started afterwards shows that tweens
    // still advance after a reset.
    Engine::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    ValueTo(2, 0.5f).SetEase(Ease::Linear);  // the engine hooks itself in again
    Seconds(0.5);
    EXPECT_EQ(value, 2);
}

}  // namespace
}  // namespace crumple::test
