// Photo mode played through the whole game, headless: what it hides and brings back, what its
// sliders do to the chase camera, and a capture without a picture saying why. The picture
// itself (size, logo, file) is taken in the window suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/services/ad_controller.h"
#include "game/services/interstitial_timer.h"
#include "game/services/screenshot_panel.h"
#include "platform/camera.h"
#include "platform/share.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

// Ends in a slash so that control paths can be appended to it. The panel itself is looked up as
// plain "PhotoModePanel".
const std::string kPhoto = "PhotoModePanel/";

class PhotoMode : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so `data` is already a usable path. The
    // settings file has to be on disk before SetUp creates the GameRun, because the game reads it
    // while starting.
    PhotoMode() {
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }
    // Leaves each test on the map with the pause panel open, which is where PhotoButton lives. The
    // camera is looked up after the map is reached, since it belongs to that scene.
    void SetUp() override {
        run = std::make_unique<GameRun>(data, RunOptions{.language = "en"});
        ASSERT_TRUE(run->RunOntoMap("NEWFREEMODE"));
        run->Frames(5);
        follow = Find<FollowCamera>("MainCamera");
        ASSERT_NE(follow, nullptr);
        ASSERT_TRUE(Press("PlayCanvas/TopBar/PauseButton"));
        run->Frames(1);
    }
    // Needs the pause panel showing. A failed ASSERT here returns from this helper alone; the
    // calling test carries on.
    void Enter() {
        ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/PhotoButton"));
        run->Frames(2);
        ASSERT_TRUE(Active(kPhoto + "Controls/CaptureButton"));
    }
    // The name must be that of an existing slider, because the lookup result is dereferenced
    // directly.
    Slider& SliderAt(const char* name) { return *Find<Slider>(kPhoto + "Controls/Sliders/" + name); }

    // Declaration order matters: `data` is built from `dir`, and destruction runs backwards, so
    // the game is gone before its folder is.
    TempDir dir;
    std::string data = dir.file("data");
    std::unique_ptr<GameRun> run;
    FollowCamera* follow = nullptr;
};

TEST_F(PhotoMode, HidesThePlayScreenOrbitsAndBringsBackOnlyWhatWasShowing) {
    ASSERT_FALSE(Active("PlayCanvas/MissionTimer")) << "no trial runs: its clock is hidden to begin with";
    ASSERT_TRUE(Active("PlayCanvas/CarPanel"));
    ASSERT_TRUE(Active("CoinsCanvas"));
    // Taken before photo mode starts, so the later checks compare with the camera's own values and
    // not with fixed numbers.
    float fovBefore = follow->camera()->fieldOfView;
    float distanceBefore = follow->distance;

    Enter();
    for (const char* hidden : {"PlayCanvas/TopBar", "PlayCanvas/CarPanel", "PlayCanvas/ScoreCanvas", "CoinsCanvas",
                               "PlayCanvas/PausePanel"}) {
        EXPECT_FALSE(Active(hidden)) << hidden;
    }
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::Orbit);
    EXPECT_FALSE(follow->shakeEnabled);
    // The two sliders work differently: the field of view slider carries the camera's absolute
    // value, while the distance slider starts at 0 and is an offset. Setting it to 4 therefore
    // gives distanceBefore + 4, not 4.
    EXPECT_FLOAT_EQ(SliderAt("FovSlider").value(), fovBefore);
    EXPECT_FLOAT_EQ(SliderAt("DistanceSlider").value(), 0);

    SliderAt("FovSlider").SetValue(35);
    SliderAt("TiltSlider").SetValue(20);
    SliderAt("DistanceSlider").SetValue(4);
    EXPECT_FLOAT_EQ(follow->camera()->fieldOfView, 35);
    EXPECT_FLOAT_EQ(follow->roll, 20);
    EXPECT_FLOAT_EQ(follow->distance, distanceBefore + 4);
    // The slider writes `roll` at once, but the transform takes it over when the camera updates,
    // so a frame must pass before the rotation is read.
    run->Frames(1);
    EXPECT_NEAR(follow->transform().rotation().eulerAngles().z, 20, 0.5f) << "the picture is rolled";

    ASSERT_TRUE(Press(kPhoto + "Controls/BackButton"));
    run->Frames(1);
    EXPECT_FALSE(Active("PhotoModePanel"));
    EXPECT_TRUE(Active("PlayCanvas/PausePanel"));
    EXPECT_TRUE(Active("PlayCanvas/CarPanel"));
    EXPECT_TRUE(Active("CoinsCanvas"));
    EXPECT_FALSE(Active("PlayCanvas/MissionTimer")) << "what was hidden before stays hidden";
    EXPECT_EQ(follow->mode(), FollowCamera::Mode::ThirdPerson);
    EXPECT_TRUE(follow->shakeEnabled);
    EXPECT_FLOAT_EQ(follow->roll, 0);
    EXPECT_FLOAT_EQ(follow->distance, distanceBefore);
    EXPECT_FLOAT_EQ(follow->camera()->fieldOfView, fovBefore);

    // Hidden, the sliders change nothing.
    SliderAt("TiltSlider").SetValue(-30);
    EXPECT_FLOAT_EQ(follow->roll, 0);
    ASSERT_TRUE(Press("PlayCanvas/PausePanel/Panel/ContinueButton"));
    run->Frames(1);
    EXPECT_TRUE(Active("PlayCanvas/TopBar/PauseButton"));
}

// Both rounds run in one game. The second Enter works because Back returns to the pause panel.
TEST_F(PhotoMode, LeavingOffersAnInterstitialOnlyWhenOneIsDue) {
    for (bool due : {false, true}) {
        Enter();
        // Set after entering and just before leaving, so the few frames in between cannot change
        // whether an ad is due.
        InterstitialTimer::Instance->time = due ? 1000 : 0;
        int shown = AdController::Instance->interstitialAdsShown;
        ASSERT_TRUE(Press(kPhoto + "Controls/BackButton"));
        run->Frames(1);
        // Compared with the count read just before the press, so ads shown earlier do not matter:
        // the count stays for 0 and rises by one for 1000.
        EXPECT_EQ(AdController::Instance->interstitialAdsShown, shown + (due ? 1 : 0)) << due;
    }
    EXPECT_EQ(AdController::Instance->adPlaceShown, "[ScreenshotPanel].HidePanel()");
}

TEST_F(PhotoMode, ACaptureWithoutAPictureSaysWhyAndSavesNothing) {
    Enter();
    ASSERT_TRUE(Press(kPhoto + "Controls/CaptureButton"));
    // The capture runs over several frames: the share panel has to open and the controls have to
    // return before the checks.
    run->Frames(3);
    ASSERT_TRUE(Active(kPhoto + "SharePanel"));
    EXPECT_EQ(Shown(kPhoto + "SharePanel/Panel/Title"), "The photo could not be saved");
    EXPECT_EQ(Shown(kPhoto + "SharePanel/Panel/Path"), "no picture in a headless run (--headless): screen capture needs the game's window");
    EXPECT_FALSE(Active(kPhoto + "SharePanel/Panel/OpenFolderButton"));
    EXPECT_FALSE(Active(kPhoto + "SharePanel/Panel/Note"));
    EXPECT_EQ(Shown(kPhoto + "SharePanel/Panel/StoreLink"), "Share it with friends: https://crumple-game.org/store");
    EXPECT_TRUE(ScreenshotPanel::Instance->lastPhoto().empty());
    EXPECT_TRUE(Active(kPhoto + "Controls/CaptureButton")) << "the controls come back after the capture";
    ASSERT_TRUE(Press(kPhoto + "SharePanel/Panel/OkButton"));
    // No frame runs between the press and this check, so the button must close the panel within
    // the press itself.
    EXPECT_FALSE(Active(kPhoto + "SharePanel"));
}

}  // namespace
}  // namespace crumple::test
