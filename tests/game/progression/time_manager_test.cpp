/*
 * Checks that the clock is unset until its first fetch, stays the same set instance across scene
 * loads, and runs on while the game is paused. Success is reported before the fetch call returns,
 * so the tests read the result on the next line.
 */
#include "game/progression/time_manager.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

class TimeManagerTest : public test::EngineTest {
protected:
    void SetUp() override { LoadSceneNow("Test", [] {}); }
};

TEST_F(TimeManagerTest, IsSetOnlyAfterAFetchAndSurvivesSceneLoads) {
    TimeManager& clock = TimeManager::Instance();
    EXPECT_EQ(&TimeManager::Instance(), &clock);
    EXPECT_FALSE(clock.serverTimeSet());
    int successes = 0;
    clock.GetUtcTimeAsync([&] { ++successes; }, [] { FAIL() << "fail is never called"; });
    EXPECT_TRUE(clock.serverTimeSet());
    EXPECT_EQ(successes, 1);
    LoadSceneNow("Other", [] {});
    EXPECT_EQ(&TimeManager::Instance(), &clock);
    EXPECT_TRUE(clock.serverTimeSet());
}

TEST_F(TimeManagerTest, UtcNowAdvancesWithRealTimeNotGameTime) {
    // Both callbacks may be null.
    TimeManager::Instance().GetUtcTimeAsync(nullptr, nullptr);
    auto before = TimeManager::UtcNow();
    Time::setTimeScale(0);
    Frames(120);  // two seconds of frames while paused
    auto after = TimeManager::UtcNow();
    double seconds = std::chrono::duration<double>(after - before).count();
    EXPECT_NEAR(seconds, 2.0, 0.05);
    // A fetch long after start-up still reads the present, not the present plus the uptime.
    TimeManager::Instance().GetUtcTimeAsync(nullptr, nullptr);
    // At least two seconds have run by now, so uptime counted twice would exceed the half-second
    // tolerance.
    double drift = std::chrono::duration<double>(TimeManager::UtcNow() - TimeManager::Clock::now()).count();
    EXPECT_NEAR(drift, 0.0, 0.5);
}

}  // namespace
}  // namespace crumple
