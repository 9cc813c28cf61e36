// The script's autopilot on the tests' trial track: it drives a trial from the start to the
// finish through every checkpoint, chases an object it is given, and hands the car back.
#include <gtest/gtest.h>

#include "app/automation/autopilot.h"
#include "game/modes/waypoint_arrow.h"
#include "tests/game/modes/trial_fixture.h"

namespace crumple::test {
namespace {

// Both tests drive through one Autopilot member, so the target a call sets is still in force when
// the frames after it run.
class AutopilotTest : public TrialTest {
protected:
    Autopilot autopilot;
    // Holds the reason when an autopilot call gives no answer; the tests print it if an expected
    // answer is missing.
    std::string error;
};

TEST_F(AutopilotTest, DrivesATrialThroughEveryCheckpointToTheFinish) {
    Open(1);
    MissionController& mc = *Trial(1);
    auto said = autopilot.FollowWaypoints(error);
    ASSERT_TRUE(said) << error;
    EXPECT_EQ(*said, "no waypoint target yet; the car waits for one");
    StartRace(mc);
    // The highest checkpoint seen is kept apart so that a run that gets stuck can say how far it
    // came.
    int reached = 0;
    bool finished = FramesUntil([&] {
        autopilot.Refresh();
        reached = std::max(reached, mc.currCheckpoint);
        return !mc.MissionInProgress();
    }, 60 * 60);
    ASSERT_TRUE(finished) << "stuck after checkpoint " << reached << " at " << CarAt().x << ", " << CarAt().z;
    EXPECT_EQ(mc.currCheckpoint, 3);
    EXPECT_GE(GameData::GetTrialStarsCount(kMap, 1), 1);
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/FinishMissionPanel"));

    EXPECT_EQ(autopilot.Off(), "the car is the player's again");
    // The answer comes at once, but the driver component is looked for only after two more frames
    // have run.
    Frames(2);
    EXPECT_FALSE(CarContainer::Instance->currCar->GetComponent<AiDriver>());
}

TEST_F(AutopilotTest, ChasesTheObjectAtAPathAndNeedsOne) {
    Open();
    EXPECT_FALSE(autopilot.Chase("Nowhere/Here", error));
    EXPECT_EQ(error, "no object at that path");
    auto said = autopilot.Chase("Coins/Coin0", error);
    ASSERT_TRUE(said) << error;
    EXPECT_EQ(*said, "chasing Coins/Coin0");
    if (VehicleController* car = Car()) car->StartEngine();
    Vector3 coin = Marker("Coins/Coin0");
    // Measured before the car moves: if it starts 30 away from the coin, 480 frames later it must
    // be less than 10 away.
    float before = (CarAt() - coin).magnitude();
    Frames(8 * 60);
    EXPECT_LT((CarAt() - coin).magnitude(), before / 3) << "the car went for the coin";
}

}  // namespace
}  // namespace crumple::test
