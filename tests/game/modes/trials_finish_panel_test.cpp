// The finish panel's ways on in the whole game, on the City's trials: the next trial, the last
// trial's way back to the garage, a restart, and the interstitial each offers unless the
// reward was doubled. Interstitials are due at once here (no interval), and every ad is watched
// to its end as soon as it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "platform/physics.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

// Each test boots the game on a data folder of its own, runs it into the garage and from there
// into the City with one trial prepared. The trial is raced by putting the car on whatever the
// waypoint arrow points at, then a button of the finish panel is pressed. What the button did is
// read from the session's fields, the active scene and the recorded ad events. OpenTrial has to
// come before Race, because the game object is null until then. Race ends by clearing the events,
// so later counts cover just what the test itself pressed.
constexpr const char* kPanel = "PlayCanvas/MissionScreens/FinishMissionPanel";

class TrialFinishPanel : public ::testing::Test {
protected:
    // Into the City sent by the garage's trial list, trial `id` prepared.
    void OpenTrial(int id) {
        // The folder and its config are written before the GameRun that is given it.
        std::string data = dir.file("data");
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";  // a trial that pays
        run = std::make_unique<GameRun>(data);
        ASSERT_TRUE(run->RunIntoGarage());
        // The session is filled in once the garage runs and before the load is asked for, so the
        // City finds the trial to start when it comes up.
        SessionData::Instance->InterstitialTimer = 0;
        SessionData::Instance->StartMission = true;
        SessionData::Instance->LastMap = SessionData::LastMapChoosePosition::Trials_City;
        SessionData::Mission2Start = id;
        SceneLoader::Instance->LoadLevelByName("City");
        ASSERT_TRUE(run->RunUntilScene("City"));
        ASSERT_TRUE(Prepared(id));
    }
    // Polls for up to 300 frames. Name and trial id alone cannot tell a map about to be reloaded
    // from its reloaded self, so the loader must also be idle.
    bool Prepared(int id) {
        for (int frame = 0; frame < 300; ++frame) {
            if (SceneManager::GetActiveScene().name() == "City" && MissionsContainer::Instance &&
                MissionsContainer::Instance->CurrentMissionController &&
                MissionsContainer::Instance->CurrentMissionController->MissionId == id &&
                !SceneLoader::Instance->Busy) {
                return true;
            }
            run->Frames(1);
        }
        return false;
    }
    // Raced to the finish with the car put down on each checkpoint in turn.
    void Race() {
        // Holds a reference into the loaded map, so it has to be taken again after any reload.
        MissionController& mc = *MissionsContainer::Instance->CurrentMissionController;
        mc.StartMission();
        run->Frames(4 * 30);
        ASSERT_TRUE(mc.MissionInProgress());
        Rigidbody* car = CarContainer::Instance->currCar->GetComponent<Rigidbody>();
        // The arrow's target is read anew on every leg, since it moves on with each checkpoint.
        // The limit of 80 legs ends the loop if a checkpoint does not count, and the panel check
        // below then fails.
        for (int leg = 0; leg < 80 && mc.MissionInProgress(); ++leg) {
            car->setPosition(mc.arrowTarget->transform().position() + Vector3{0, 0.7f, 0});
            // Speed gained on the last leg would carry the car off the marker.
            car->setVelocity({});
            run->Frames(10);
        }
        ASSERT_TRUE(Active(kPanel));
        run->Frames(4 * 30);  // the doubling button has grown
        run->analytics.events.clear();
    }
    // The place names the handler that asked for the ad, which tells apart buttons that all offer
    // an interstitial.
    int Interstitials(const std::string& place) const {
        int n = 0;
        for (const auto& event : run->analytics.events) {
            if (event.name == "ShowAd" && event.Text("AdType") == "interstitial" && event.Text("AdPlace") == place) ++n;
        }
        return n;
    }
    int AllInterstitials() const {
        int n = 0;
        for (const auto& event : run->analytics.events) n += event.name == "ShowAd" && event.Text("AdType") == "interstitial";
        return n;
    }

    // Declared before the game, so it is destroyed after it and the folder outlives its user.
    TempDir dir;
    std::unique_ptr<GameRun> run;
};

TEST_F(TrialFinishPanel, NextTrialLoadsTheMapWithTheFollowingTrialPreparedAndOffersAnInterstitial) {
    // An ASSERT inside a helper leaves just that helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(OpenTrial(1));
    ASSERT_NO_FATAL_FAILURE(Race());
    ASSERT_TRUE(Press(std::string(kPanel) + "/Panel/NextButton"));
    run->Frames(2);
    EXPECT_EQ(Interstitials("[FinishMissionPanel].StartMission()"), 1);
    EXPECT_EQ(SessionData::Mission2Start, 2);
    EXPECT_TRUE(SessionData::Instance->StartMission);
    // The old map cannot satisfy this, as its trial is 1.
    EXPECT_TRUE(Prepared(2)) << "the City again, its trial 2 at its start panel";
}

TEST_F(TrialFinishPanel, AfterTheLastTrialOfTheMapNextTrialGoesBackToTheGarage) {
    ASSERT_NO_FATAL_FAILURE(OpenTrial(GameConstants::CityTrialsCount));
    ASSERT_NO_FATAL_FAILURE(Race());
    ASSERT_TRUE(Press(std::string(kPanel) + "/Panel/NextButton"));
    run->Frames(2);
    EXPECT_EQ(Interstitials("[FinishMissionPanel].MenuButton()"), 1) << "as the garage button does";
    // No trial follows, so the number stays where it was instead of going one past the list.
    EXPECT_EQ(SessionData::Mission2Start, GameConstants::CityTrialsCount);
    EXPECT_TRUE(run->RunUntilScene("Garage", 60));
}

TEST_F(TrialFinishPanel, ADoubledRewardPaysTwiceAndLeavesWithoutAnInterstitial) {
    ASSERT_NO_FATAL_FAILURE(OpenTrial(1));
    // Read before the race, because the finish pays the reward once and the video pays it again: a
    // reward of 600 would end at 1200 more.
    float before = GameData::Money();
    ASSERT_NO_FATAL_FAILURE(Race());
    float reward = MissionsContainer::Instance->CurrentMissionController->GetMissionReward();
    ASSERT_GT(reward, 1);
    ASSERT_TRUE(Press(std::string(kPanel) + "/Panel/DoubleRewardButton"));
    run->Frames(2);  // the video, watched to its end at once
    EXPECT_FLOAT_EQ(GameData::Money(), before + 2 * reward);
    EXPECT_TRUE(Active(std::string(kPanel) + "/Panel/DoubledRewardText"));
    EXPECT_FALSE(Active(std::string(kPanel) + "/Panel/DoubleRewardButton"));
    // Drops the doubling video's own events before the way out is tested.
    run->analytics.events.clear();
    ASSERT_TRUE(Press(std::string(kPanel) + "/Panel/RetryButton"));
    run->Frames(2);
    EXPECT_EQ(AllInterstitials(), 0);
    EXPECT_TRUE(Prepared(1)) << "the trial prepared again on the reloaded map";
}

TEST_F(TrialFinishPanel, RestartReloadsTheTrialAndOffersAnInterstitial) {
    ASSERT_NO_FATAL_FAILURE(OpenTrial(1));
    ASSERT_NO_FATAL_FAILURE(Race());
    ASSERT_TRUE(Press(std::string(kPanel) + "/Panel/RetryButton"));
    run->Frames(2);
    // The same button as in the doubling test, here without the video, so the ad is due.
    EXPECT_EQ(Interstitials("[FinishMissionPanel].RestartButton()"), 1);
}

}  // namespace
}  // namespace crumple::test
