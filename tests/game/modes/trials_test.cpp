// The timed checkpoint trials: stars by time, what a run pays, the start from the garage and
// from the start point on the map, the chain of checkpoint triggers, the clocks, the
// wrong-direction reset, leaving a run, and a trial file with its limits the wrong way round.
#include <gtest/gtest.h>

#include "game/modes/checkpoint_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/finish_mission_panel.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/mission_start_trigger.h"
#include "game/modes/waypoint_arrow.h"
#include "game/progression/game_data.h"
#include "tests/game/modes/trial_fixture.h"

namespace crumple::test {
namespace {

// The first two tests check the star and reward sums on plain numbers; the others play the trials
// on the test track. A typical one opens the track, starts the race, drops the car on the markers
// in order and writes the race clock itself, so the result does not hang on driving. Outcomes are
// read from the stored stars, money, recorded events and scene objects found by path. Stars stored
// beforehand must be set before the track opens, because the start panel is laid out from them.
// Frames run at 60 to the second, which is what the waits are counted in.
TEST(TrialStars, ALimitMetExactlyEarnsItsStarsAndOneSecondOverDoesNot) {
    struct Case { float time; int stars; };
    // Two-star limit 60 s, three-star limit 40 s.
    for (Case c : {Case{10, 3}, Case{40, 3}, Case{41, 2}, Case{60, 2}, Case{61, 1}, Case{500, 1}}) {
        // The two-star limit is passed first, then the three-star one. Even 500 s earns one star:
        // finishing is enough.
        EXPECT_EQ(MissionController::StarsForTime(c.time, 60, 40), c.stars) << c.time << " s";
    }
}

TEST(TrialStars, AStarLevelPaysOnlyOnTheRunThatFirstReachesIt) {
    struct Case { int stored, old; float pays; const char* why; };
    for (Case c : {Case{1, 0, 100, "first finish, one star"},
                   Case{3, 0, 600, "a jump to three stars pays the three-star reward only"},
                   Case{2, 1, 250, "one star before, two now"},
                   Case{3, 1, 600, "one star before, three now: not the difference"},
                   Case{3, 3, 0, "three stars stored: nothing more, whatever the time"},
                   Case{2, 2, 0, "two again"},
                   Case{1, 1, 0, "one again"}}) {
        // The first number is the best result after the run, the second the one before it. Equal
        // numbers pay nothing; otherwise the new level's full reward is paid, so going from 1 to 3
        // gives 600 and not 500.
        EXPECT_FLOAT_EQ(MissionController::RewardFor(c.stored, c.old, 100, 250, 600), c.pays) << c.why;
    }
}

// Adds the race to a chosen finish time, which decides the stars: trial 1 gives three up to 12 s
// and two up to 20 s.
class TrialsTest : public TrialTest {
protected:
    // Drives the prepared trial 1 to its finish, the clock at `finishTime` as the car crosses.
    void RaceTrial1(float finishTime) {
        MissionController& mc = *Trial(1);
        StartRace(mc);
        DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1"));
        DropCarAt(Marker("Missions/Trial1/CheckPoints/CP2"));
        // Makes sure both gates counted, as the finish has no trigger before that.
        ASSERT_EQ(mc.currCheckpoint, 2);
        // Written after the other markers, whose frames would add to it.
        mc.time = finishTime;
        DropCarAt(Marker("Missions/Trial1/CheckPoints/Finish"), 2);
        ASSERT_FALSE(mc.MissionInProgress());
    }
};

TEST_F(TrialsTest, TheGaragesTrialIsPreparedAtTheStartWithItsStartPanel) {
    // Goes through the session fields the garage sets, so no start point has to be driven into.
    Open(1);
    MissionController* mc = Trial(1);
    EXPECT_EQ(MissionsContainer::Instance->CurrentMissionController.get(), mc);
    Vector3 start = Marker("Missions/Trial1/CheckPoints/Start");
    // The car has settled under physics for 30 frames, so its place is compared loosely.
    EXPECT_NEAR(CarAt().x, start.x, 0.3f);
    EXPECT_NEAR(CarAt().z, start.z, 0.3f);
    EXPECT_FALSE(Car()->canControl) << "the car waits for the countdown";
    // The start trigger has to go, or the car standing on it would bring up the preview.
    EXPECT_FALSE(GameObject::FindByPath("Missions/Trial1/CheckPoints/Start/StartTrigger")) << "its start point is gone";
    EXPECT_FALSE(Active("Missions/Trial2")) << "the other trials are put away";
    EXPECT_FALSE(CoinsContainer::Instance->gameObject().activeSelf()) << "no coins during a trial";
    EXPECT_FALSE(Active("CoinsCanvas/CoinsProgress"));
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/StartMissionPanel"));
    EXPECT_FALSE(Active("StartCanvas/StartFreemodePanel")) << "not the free ride's start";
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/StartMissionPanel/Panel/Title"), "Trial 1");
    // Minutes, seconds and a fraction, so the limits are 20 s and 12 s.
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/StartMissionPanel/Panel/Limit2/Time2"), "00:20:00");
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/StartMissionPanel/Panel/Limit3/Time3"), "00:12:00");
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/StartMissionPanel/Panel/RewardRow3/Reward3"), "600");
    EXPECT_FALSE(Active("PlayCanvas/TopBar")) << "the play screen's elements wait behind the panel";
}

TEST_F(TrialsTest, AStoredTwoStarTrialShowsOnlyTheThreeStarRewardStillToWin) {
    // With two stars stored, the first two rewards can no longer be won and their rows are left
    // out.
    GameData::SetTrialStarsCount(kMap, 1, 2);
    Open(1);
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/StartMissionPanel/Panel/RewardRow1"));
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/StartMissionPanel/Panel/RewardRow2"));
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/StartMissionPanel/Panel/RewardRow3"));
}

TEST_F(TrialsTest, TheCountdownRunsOnRealTimeAndTheRaceClockOnGameTime) {
    Open(1);
    MissionController& mc = *Trial(1);
    mc.StartMission();
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/CountdownText"), "3");
    Time::setTimeScale(0);  // paused during the countdown
    // A little over one second, enough for one step from 3 to 2.
    Frames(70);
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/CountdownText"), "2") << "the countdown does not stop";
    ASSERT_TRUE(FramesUntil([&] { return mc.MissionInProgress(); }, 3 * 60));
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/CountdownText"), "GO!");
    EXPECT_TRUE(Car()->canControl);
    // Two seconds of real time at time scale 0: the text, which runs on real time, has gone, while
    // the race clock has not moved.
    Frames(120);
    EXPECT_FLOAT_EQ(mc.time, 0) << "no race time passes while paused";
    EXPECT_EQ(Shown("PlayCanvas/MissionTimer"), "00:00:00");
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/CountdownText")) << "gone a second after GO!";
    Time::setTimeScale(1);
    // One and a half seconds, now that game time runs again.
    Frames(90);
    EXPECT_NEAR(mc.time, 1.5f, 0.02f);
    EXPECT_EQ(Shown("PlayCanvas/MissionTimer").substr(0, 5), "00:01");
}

TEST_F(TrialsTest, TheStarsGoAsTheLimitsPass) {
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    // Two frames bring the clock to about 11.93 s, still within the 12 s limit; ten more take it
    // to about 12.1 s.
    mc.time = 11.9f;
    Frames(2);
    EXPECT_FALSE(mc.star3_hidden);
    Frames(10);
    EXPECT_TRUE(mc.star3_hidden);
    EXPECT_FALSE(mc.star2_hidden);
    // Past the 20 s limit of the second star.
    mc.time = 20.5f;
    Frames(2);
    EXPECT_TRUE(mc.star2_hidden);
    // The flag turns at once, but the star's image takes time to fade, so its colour is checked a
    // second later.
    Frames(60);
    EXPECT_NEAR(Find<Image>("PlayCanvas/MissionTimer/Star3")->color.a, 0, 0.01f) << "faded out";
}

TEST_F(TrialsTest, ACheckpointCountsOnceAndTheNextTriggerAppearsAtTheNextMarker) {
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    // Four markers make three checkpoints, as the start is not counted.
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/ProgressBack/ProgressText"), "Checkpoint 0/3");
    ASSERT_TRUE(GameObject::FindByPath("Missions/Trial1/CheckPoints/CP1/CheckPointTrigger"));
    EXPECT_EQ(mc.arrowTarget.get(), GameObject::FindByPath("Missions/Trial1/CheckPoints/CP1"));
    // The arrow needs a frame after the start before it shows.
    Frames(1);
    EXPECT_TRUE(Active("MainCamera/WaypointArrow/Arrow"));
    Transform& arrow = GameObject::FindByPath("MainCamera/WaypointArrow/Arrow")->transform();
    Vector3 toCp1 = Marker("Missions/Trial1/CheckPoints/CP1") - arrow.position();
    Vector3 pointing = arrow.forward();
    // Heights are dropped so that only the heading is compared. A dot product above 0.99 means
    // within about 8 degrees.
    toCp1.y = pointing.y = 0;
    EXPECT_GT(Vector3::Dot(pointing.normalized(), toCp1.normalized()), 0.99f) << "the arrow points at the checkpoint";
    Vector3 toCamera = (GameObject::FindByPath("MainCamera")->transform().position() - arrow.position()).normalized();
    // Above 0.5 means the arrow's upper side is within 60 degrees of the direction to the camera.
    EXPECT_GT(Vector3::Dot(arrow.up(), toCamera), 0.5f) << "its face turned to the camera, not seen edge-on";
    Transform& camera = GameObject::FindByPath("MainCamera")->transform();
    for (float side : {1.0f, -1.0f}) {
        // Turned directly, with no frame in between that could aim it back at the checkpoint. Both
        // sides are tried, since a mirrored turn would pass on one of them.
        WaypointArrow::Instance->Face(arrow.position() + camera.right() * (20 * side));
        Vector3 across = arrow.forward();
        across.y = 0;
        EXPECT_GT(Vector3::Dot(across.normalized(), camera.right() * side), 0.99f) << "a target to the side " << side;
    }

    // Through the gate, back and forth and sitting in it: one checkpoint.
    Vector3 cp1 = Marker("Missions/Trial1/CheckPoints/CP1");
    // In, out by 6 units and in again, then half a second at rest inside. The trigger is removed
    // by the first hit, so the later entries find nothing to set off.
    DropCarAt(cp1, 3);
    DropCarAt(cp1 + Vector3{0, 0, 6}, 3);
    DropCarAt(cp1, 30);
    EXPECT_EQ(mc.currCheckpoint, 1);
    EXPECT_FALSE(GameObject::FindByPath("Missions/Trial1/CheckPoints/CP1/CheckPointTrigger"));
    EXPECT_TRUE(GameObject::FindByPath("Missions/Trial1/CheckPoints/CP2/CheckPointTrigger"));
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/ProgressBack/ProgressText"), "Checkpoint 1/3");
    // A later marker without its trigger yet counts nothing.
    DropCarAt(Marker("Missions/Trial1/CheckPoints/Finish"));
    // The finish gets its trigger only once CP2 has counted, so a shortcut to it neither ends the
    // race nor skips a checkpoint.
    EXPECT_EQ(mc.currCheckpoint, 1);
    EXPECT_TRUE(mc.MissionInProgress());
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP2"));
    EXPECT_EQ(mc.currCheckpoint, 2);
    EXPECT_TRUE(GameObject::FindByPath("Missions/Trial1/CheckPoints/Finish/FinishTrigger"));
}

TEST_F(TrialsTest, ATwoMarkerChainIsAStartAndAFinish) {
    Open(2);
    MissionController& mc = *Trial(2);
    Vector3 start = Marker("Missions/Trial2/CheckPoints/Start");
    EXPECT_NEAR(CarAt().x, start.x, 0.3f);
    StartRace(mc);
    // With no checkpoint between, the chain goes straight to the finish trigger.
    EXPECT_TRUE(GameObject::FindByPath("Missions/Trial2/CheckPoints/Finish/FinishTrigger")) << "the first trigger is the finish";
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/ProgressBack/ProgressText"), "Checkpoint 0/1");
    EXPECT_TRUE(Active("MainCamera/WaypointArrow/Arrow"));
    DropCarAt(Marker("Missions/Trial2/CheckPoints/Finish"), 2);
    EXPECT_FALSE(mc.MissionInProgress());
    EXPECT_FALSE(Active("MainCamera/WaypointArrow/Arrow"));
    // The clock was left alone here, so the finish came moments after GO! and is worth three
    // stars.
    EXPECT_EQ(GameData::GetTrialStarsCount(kMap, 2), 3);
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/FinishMissionPanel"));
}

TEST_F(TrialsTest, AFinishStoresTheStarsPaysTheFirstReachAndReportsIt) {
    Open(1);
    // Read after the track is open and before the race, so the differences below come from the
    // finish.
    float money = GameData::Money(), exp = GameData::TotalExp();
    // 15 s lies between the limits of 12 and 20 s, which gives two stars and a reward of 250, paid
    // in money and again in experience.
    RaceTrial1(15);  // within two stars, over three
    EXPECT_EQ(GameData::GetTrialStarsCount(kMap, 1), 2);
    EXPECT_FLOAT_EQ(GameData::Money(), money + 250);
    EXPECT_FLOAT_EQ(GameData::TotalExp(), exp + 250);
    EXPECT_FALSE(Car()->canControl);
    // Exactly one report, although the car stays in the finish for further frames.
    ASSERT_EQ(analytics.Count("TrialCompleted"), 1);
    const auto* event = analytics.Last("TrialCompleted");
    EXPECT_EQ(event->Text("SceneName"), "TrialTrack");
    EXPECT_EQ(event->Text("TrialId"), "1");
    EXPECT_EQ(event->Text("CarName"), GameData::PlayerCar());
    EXPECT_EQ(event->Text("TrialStars"), "2");
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/FinishMissionPanel"));
    // The first 16 characters reach up to the seconds; the fraction is left out because the clock
    // may run on a little before the trigger fires.
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/PlayerTime").substr(0, 16), "Your time: 00:15");
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/RewardLine/Reward"), "250");
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/DoubleRewardButton"));
}

TEST_F(TrialsTest, LaterRunsPayOnlyANewStarLevelAndTheStarsNeverGoDown) {
    // Stored before the track opens, so the run starts out with nothing left to win.
    GameData::SetTrialStarsCount(kMap, 1, 3);
    Open(1);
    float money = GameData::Money();
    // Over the 20 s limit, so one star by time; the stored three win over it.
    RaceTrial1(30);  // one star this time
    EXPECT_EQ(GameData::GetTrialStarsCount(kMap, 1), 3) << "the best result stays";
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "a trial stored with three stars pays nothing";
    // The event carries the stored best, not the one star of this run.
    EXPECT_EQ(analytics.Last("TrialCompleted")->Text("TrialStars"), "3");
    // The finish panel shows the best result, and no doubling of nothing.
    EXPECT_EQ(Find<Image>("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/Star3")->color,
              Find<FinishMissionPanel>("PlayCanvas/MissionScreens/FinishMissionPanel")->StarOn);
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/DoubleRewardButton"));
    // With a reward of 0 there is no sum to show either.
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/RewardLine"));
}

TEST_F(TrialsTest, ATrialFoundOnTheMapKeepsItsStarsInTheMapsListAndPaysOnce) {
    // Driven into on the map in free ride: the garage chose no trial list.
    Session().LastMap = SessionData::LastMapChoosePosition::Garage;
    // The same race twice, with the track loaded anew in between. Stars go from 0 to 3 the first
    // time and pay 600, then from 3 to 3 and pay nothing.
    for (float paid : {600.0f, 0.0f}) {
        Open(1);
        float money = GameData::Money();
        RaceTrial1(10);
        // The list comes from the track, not from the map chosen last, which is the garage here.
        // Otherwise these stars would be missing from the City's trial list.
        EXPECT_EQ(GameData::GetTrialStarsCount(kMap, 1), 3) << "kept in the track's own list";
        EXPECT_FLOAT_EQ(GameData::Money(), money + paid) << "three stars pay on the first run only";
    }
}

TEST_F(TrialsTest, BeforeThePreTutorialIsDoneAFinishStoresStarsButPaysNothing) {
    GameData::setIsPreTutorialStarted(true);
    // Started but not completed is the state that holds the payment back, so the test first makes
    // sure of it.
    ASSERT_FALSE(GameData::IsPreTutorialCompleted());
    Open(1);
    float money = GameData::Money();
    RaceTrial1(5);
    // 5 s earns three stars, which would otherwise pay 600. The stars are kept, but neither money
    // nor a report follows.
    EXPECT_EQ(GameData::GetTrialStarsCount(kMap, 1), 3);
    EXPECT_FLOAT_EQ(GameData::Money(), money);
    EXPECT_EQ(analytics.Count("TrialCompleted"), 0);
}

TEST_F(TrialsTest, DrivingTheWrongWayFor5SecondsPutsTheCarBackAtTheLastCheckpoint) {
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    // Reaching CP1 gives the reset a place other than the start to return to.
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1"));
    ASSERT_EQ(mc.currCheckpoint, 1);
    // More than twice the leg CP1-CP2 away from CP2.
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1") + Vector3{0, 0, -70}, 60);
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/WrongDirectionPanel"));
    // One of the five seconds has passed during the drop's 60 frames.
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/WrongDirectionPanel/WrongDirectionTimerText"),
              "Wrong way! Back to the checkpoint in 4");
    // Brings the wrong way to about 4 s, one short of the reset.
    Frames(3 * 60);
    EXPECT_LT(CarAt().z, 10) << "still tolerated after 4 s";
    // Takes it past 5 s, with a few frames to spare for the move.
    Frames(70);
    Vector3 cp1 = Marker("Missions/Trial1/CheckPoints/CP1");
    EXPECT_NEAR(CarAt().z, cp1.z, 1.0f) << "back at the last checkpoint reached";
    Frames(10);
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/WrongDirectionPanel"));
    // Cleared with the reset, so the next wrong turn has its full five seconds.
    EXPECT_FLOAT_EQ(mc.wrongDirection_time, 0);
    Frames(40);
    // Control returns later than the position does, so the car cannot drive off while still
    // dropping.
    EXPECT_TRUE(Car()->canControl) << "control comes back after the car settled";
}

TEST_F(TrialsTest, TheResetButtonPutsARacingCarBackAtTheLastCheckpoint) {
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1"));
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1") + Vector3{20, 0, 20}, 60);  // down on its wheels
    // The call reports whether the reset was accepted, and the test goes no further if it was not.
    ASSERT_TRUE(CarContainer::ResetCar());
    Frames(40);
    Vector3 cp1 = Marker("Missions/Trial1/CheckPoints/CP1");
    EXPECT_NEAR(CarAt().x, cp1.x, 1.0f);
    EXPECT_NEAR(CarAt().z, cp1.z, 1.0f);
    // The cooldown outlasts the 40 frames waited, so a second reset would still be held off.
    EXPECT_TRUE(Car()->resetOnCooldown());
}

TEST_F(TrialsTest, DrivingIntoAStartPointShowsThePreviewWhoseButtonPreparesTheTrial) {
    // With no trial number the session asks for none and the track opens in free ride.
    Open();
    EXPECT_TRUE(CoinsContainer::Instance->gameObject().activeSelf());
    for (const char* panel : {"PreviewMissionPanel", "StartMissionPanel", "FinishMissionPanel", "ProgressBack",
                              "CountdownText", "WrongDirectionPanel"}) {
        // The panels exist in the scene from the start, so each has to be put away explicitly.
        EXPECT_FALSE(Active(std::string("PlayCanvas/MissionScreens/") + panel)) << panel << " shows in free ride";
    }
    auto* trigger = Find<MissionStartTrigger>("Missions/Trial1/CheckPoints/Start/StartTrigger");
    ASSERT_TRUE(trigger);
    // Until it is armed the start point does not answer, so the car must not be dropped on it
    // sooner.
    Frames(70);  // armed after a second of real time
    ASSERT_TRUE(trigger->armed());
    DropCarAt(Marker("Missions/Trial1/CheckPoints/Start"));
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/PreviewMissionPanel"));
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/PreviewMissionPanel/Title"), "Trial 1");
    // With no stars stored, the preview promises the three-star reward.
    EXPECT_EQ(Shown("PlayCanvas/MissionScreens/PreviewMissionPanel/Reward"), "600");
    // The trial holds the car just while it stands in the start point. Driving out clears it
    // again, as checked below.
    EXPECT_EQ(Trial(1)->car.get(), Car());
    DropCarAt({30, 0, -30});
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/PreviewMissionPanel")) << "driving out hides it";
    EXPECT_FALSE(Trial(1)->car);

    // Drives in a second time, since leaving has hidden the preview and its button.
    DropCarAt(Marker("Missions/Trial1/CheckPoints/Start"));
    ASSERT_TRUE(Press("PlayCanvas/MissionScreens/PreviewMissionPanel/StartButton"));
    Frames(2);
    // The button fills in the same session fields as the garage does, so both ways lead to the
    // same start panel.
    EXPECT_TRUE(Session().StartMission);
    EXPECT_EQ(SessionData::Mission2Start, 1);
    EXPECT_TRUE(Active("PlayCanvas/MissionScreens/StartMissionPanel"));
    ASSERT_TRUE(Press("PlayCanvas/MissionScreens/StartMissionPanel/Panel/StartButton"));
    // Starts from the panel's own button this time, and so waits out the whole countdown.
    EXPECT_TRUE(FramesUntil([] { return Trial(1)->MissionInProgress(); }, 4 * 60));
    EXPECT_TRUE(MissionsContainer::Instance->IsMissionInProgress());
}

TEST_F(TrialsTest, LeavingARunReturnsEveryUnwonTrialToItsStartPoint) {
    Open(1);
    MissionController& mc = *Trial(1);
    StartRace(mc);
    // Puts a trigger on CP2, so that leaving has something to clear away.
    DropCarAt(Marker("Missions/Trial1/CheckPoints/CP1"));
    MissionCanvas::ExitMission();
    Frames(2);
    EXPECT_FALSE(Session().StartMission);
    EXPECT_FALSE(mc.MissionInProgress());
    EXPECT_FALSE(GameObject::FindByPath("Missions/Trial1/CheckPoints/CP2/CheckPointTrigger"));
    // The start point made again on leaving is named MissionStartTrigger, while the one the track
    // opens with is StartTrigger; a search by the wrong path finds nothing.
    EXPECT_TRUE(GameObject::FindByPath("Missions/Trial1/CheckPoints/Start/MissionStartTrigger"));
    EXPECT_TRUE(Active("Missions/Trial2"));
    EXPECT_TRUE(Car()->canControl);
    // A run that was left does not count as finished.
    EXPECT_EQ(MissionsContainer::Instance->GetFinishedMissionsCount(), 0);
}

TEST_F(TrialsTest, KeepingOnDrivingAfterTheFinishLeavesTheWonTrialAlone) {
    Open(2);
    MissionController& mc = *Trial(2);
    StartRace(mc);
    DropCarAt(Marker("Missions/Trial2/CheckPoints/Finish"), 2);
    // The panel's way on without reloading the map, so the trials have to be put back in the
    // running scene.
    ASSERT_TRUE(Press("PlayCanvas/MissionScreens/FinishMissionPanel/Panel/KeepDrivingButton"));
    Frames(2);
    EXPECT_TRUE(mc.MissionFinished());
    // One of the track's two trials is won, and the total still counts it.
    EXPECT_EQ(MissionsContainer::Instance->GetFinishedMissionsCount(), 1);
    EXPECT_EQ(MissionsContainer::Instance->GetTotalMissionsCount(), 2);
    EXPECT_FALSE(Session().StartMission);
    EXPECT_FALSE(Active("PlayCanvas/MissionScreens/FinishMissionPanel"));
    EXPECT_TRUE(Car()->canControl);
    EXPECT_TRUE(Active("Missions/Trial1")) << "the unwon trial is back";
    EXPECT_TRUE(GameObject::FindByPath("Missions/Trial1/CheckPoints/Start/MissionStartTrigger"));
    // Without a start point the won trial cannot be entered again from this drive.
    EXPECT_FALSE(GameObject::FindByPath("Missions/Trial2/CheckPoints/Start/MissionStartTrigger")) << "won: no start point";
}

TEST_F(TrialsTest, ATrialWhoseThreeStarLimitIsAboveItsTwoStarLimitIsReportedByName) {
    // Written into the test's own copy of the data, so the game's layouts stay as they are. Three
    // stars need the shorter time, so 50 s above the two-star 40 s is the wrong way round.
    std::ofstream(content / "layouts/bad_trial.json") << R"({"objects": [
      {"name": "Missions", "children": [
        {"name": "Trial7", "components": [{"class": "MissionController", "MissionId": 7, "Mission_Time3": 50, "Mission_Time2": 40}]}
      ]}]})";
    UseGameScenes();
    // An empty scene, so that the reported issues come from this one layout.
    LoadSceneNow("Bad", [] {});
    std::vector<DataIssue> issues = SceneFiles::BuildNow("layouts/bad_trial");
    // Stops here unless there is exactly one issue, because the checks below read the first entry.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, "layouts/bad_trial.json");
    EXPECT_EQ(issues[0].object, "Missions/Trial7");
    EXPECT_EQ(issues[0].component, "MissionController");
    EXPECT_EQ(issues[0].field, "Mission_Time3");
    // The message names the other limit and its value, so the author of the file sees both sides
    // of the conflict.
    EXPECT_NE(issues[0].message.find("above Mission_Time2 (40)"), std::string::npos) << issues[0].message;
}

}  // namespace
}  // namespace crumple::test
