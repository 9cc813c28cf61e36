// The settings overlay played through the whole game: graphics quality, music volume and the
// language are applied as they are chosen and are there again after a restart; optional
// scenery follows the quality; the maps play their own music at their own view distance.
#include "game/services/audio_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/render/quality.h"
#include "platform/services.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

// Points inside the panel and ends in a slash, so the names of the controls are added directly.
const std::string kPanel = "GarageCanvas/SettingsPanel/Panel/";

// The tests here open the settings, change something, end the run and open the settings again.
// What the second run shows can then only come from what was saved.
class SettingsOverlay : public GarageTest {
protected:
    // The settings opened from home; a restart finds the first car taken already.
    std::unique_ptr<GameRun> EnterSettings() {
        auto run = started_ ? Enter() : EnterWithFirstCar();
        started_ = true;
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this helper
        // has to return the run.
        EXPECT_TRUE(Press("GarageCanvas/Header/SettingsButton"));
        run->Frames(1);
        EXPECT_TRUE(Active(kPanel + "MusicSlider"));
        return run;
    }
    static Color ButtonColor(const std::string& name) {
        return Find<Image>(kPanel + "GraphicsQuality/" + name)->color;
    }
    // Set by the first entry within a test. Later entries then skip taking the first car, which is
    // already in the saved data.
    bool started_ = false;
};

// One quality level with everything it should switch: the stored number, the button that sets it,
// the render scale, skid marks and particles together, and the frame rate.
struct QualityCase {
    int level;
    const char* button;
    float renderScale;
    bool effects;
    int frameRate;
};

class QualityChoice : public SettingsOverlay, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityChoice, AppliesAtOnceLightsItsButtonAndSurvivesARestart) {
    const QualityCase& q = GetParam();
    const char* buttons[] = {"LowButton", "MediumButton", "HighButton"};
    {
        // Lives in its own block so that this game has ended before the second one starts.
        auto run = EnterSettings();
        ASSERT_TRUE(Press(kPanel + "GraphicsQuality/" + q.button));
        EXPECT_EQ(PrefsStore::GetInt("GraphicQuality", -1), q.level);
        EXPECT_FLOAT_EQ(Quality::renderScale(), q.renderScale);
        EXPECT_EQ(Quality::skidMarks(), q.effects);
        EXPECT_EQ(Quality::particleEffects(), q.effects);
        EXPECT_EQ(Application::targetFrameRate(), q.frameRate);
        // Goes through all three buttons, so the test also fails when an earlier choice stays lit
        // next to the new one.
        for (const char* other : buttons) {
            Color expected = std::string(other) == q.button ? Color{0.98f, 0.6f, 0.0015f, 1} : Color{0.55f, 0.55f, 0.55f, 1};
            EXPECT_EQ(ButtonColor(other), expected) << other;
        }
        // Optional scenery of the room stays from medium up.
        EXPECT_EQ(Active("WorkbenchLamp"), q.level >= 1);
    }
    Quality::Apply(1 - q.level / 2);  // something else, so the restart must put it back
    auto run = EnterSettings();
    EXPECT_EQ(Quality::level(), q.level);
    EXPECT_FLOAT_EQ(Quality::renderScale(), q.renderScale);
    EXPECT_EQ(Application::targetFrameRate(), q.frameRate);
    // The lit button must follow the saved level when the panel is built, without any press in
    // this run.
    EXPECT_EQ(ButtonColor(q.button), (Color{0.98f, 0.6f, 0.0015f, 1}));
    EXPECT_EQ(Active("WorkbenchLamp"), q.level >= 1);
}

// Each case is named after its button, so a failing level can be read from the test's name.
INSTANTIATE_TEST_SUITE_P(Levels, QualityChoice,
                         ::testing::Values(QualityCase{0, "LowButton", 0.6f, false, 30},
                                           QualityCase{1, "MediumButton", 0.8f, true, 30},
                                           QualityCase{2, "HighButton", 1.0f, true, 60}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(SettingsOverlay, TheMusicSliderSetsTheVolumeAtOnceAndTheRestartKeepsIt) {
    {
        auto run = EnterSettings();
        auto* slider = Find<Slider>(kPanel + "MusicSlider");
        EXPECT_FLOAT_EQ(slider->value(), AudioManager::kDefaultVolume) << "a first start plays at 20";
        slider->SetValue(35);
        EXPECT_EQ(PrefsStore::GetInt("MusicVolume"), 35);
        // The slider and the stored value go up to a hundred while the audio volume runs to 1, so
        // 35 becomes 0.35.
        EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.35f);
        slider->SetValue(62.6f);  // whole numbers only
        EXPECT_EQ(PrefsStore::GetInt("MusicVolume"), 63);
    }
    // The audio volume is shared by both runs, so it is moved away from 0.63 first. Otherwise the
    // last check would pass even if nothing were restored.
    Audio::SetMusicVolume(1);
    auto run = EnterSettings();
    EXPECT_FLOAT_EQ(Find<Slider>(kPanel + "MusicSlider")->value(), 63);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.63f);
}

TEST_F(SettingsOverlay, TheLanguageButtonSwitchesTheTextsOnScreenAndTheChoiceIsKept) {
    {
        auto run = EnterSettings();
        EXPECT_EQ(Shown(kPanel + "Title"), "SETTINGS");
        EXPECT_EQ(Shown(kPanel + "LanguageButton/Label"), "English");
        const std::string money = Shown("GarageCanvas/Header/Money/MoneyValue");
        // Kept as a bare pointer only to compare with the flag after the switch, never to read the
        // texture.
        Texture* englishFlag = Find<Image>(kPanel + "LanguageButton/Flag")->texture.get();
        ASSERT_NE(englishFlag, nullptr);

        ASSERT_TRUE(Press(kPanel + "LanguageButton"));
        EXPECT_EQ(Services::localization().CurrentLanguage(), "ru");
        EXPECT_EQ(Shown(kPanel + "Title"), "НАСТРОЙКИ");
        EXPECT_EQ(Shown(kPanel + "LanguageButton/Label"), "Русский");
        EXPECT_EQ(Shown(kPanel + "MusicLabel"), "Музыка");
        // The button's picture changes along with its label, so a different texture is expected
        // here.
        EXPECT_NE(Find<Image>(kPanel + "LanguageButton/Flag")->texture.get(), englishFlag);
        EXPECT_EQ(Shown("GarageCanvas/Header/Money/MoneyValue"), money) << "texts the game wrote stay";
    }
    auto run = EnterSettings();  // the device still says English
    EXPECT_EQ(Services::localization().CurrentLanguage(), "ru");
    EXPECT_EQ(Shown(kPanel + "Title"), "НАСТРОЙКИ");
    ASSERT_TRUE(Press(kPanel + "LanguageButton"));
    EXPECT_EQ(Shown(kPanel + "Title"), "SETTINGS") << "after the last language comes the first";
}

// Of the 4 tracks, 0 is the menu theme and 1 to 3 are for the maps. From 1 the order is 2, 3, and
// then 1 again, skipping 0.
TEST(AudioManagerPlaylist, MapMusicCyclesThroughThePlaylistAndNeverBackToTheMenuTheme) {
    std::vector<int> order;
    int track = 1;
    // The assignment inside the call feeds each result into the next step, so the list is one
    // continuous walk.
    for (int i = 0; i < 4; ++i) order.push_back(track = AudioManager::NextTrack(track, 4));
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(AudioManager::NextTrack(0, 4), 1);
}

TEST_F(SettingsOverlay, AMapPlaysAPlaylistTrackAndSeesAsFarAsItsQualityAllows) {
    // Just the lowest and highest levels. Each turn has its own run, which ends before the next
    // begins.
    for (int level : {0, 2}) {
        GameRun run(data, RunOptions{.language = "en"});
        // Written before the map is entered, so that the map is set up with this quality.
        PrefsStore::SetInt("GraphicQuality", level);
        ASSERT_TRUE(run.RunOntoMap("NEWFREEMODE"));
        std::string music = Audio::currentMusic();
        // Which of the three tracks starts is left open. The menu theme is the one that must not
        // be playing.
        EXPECT_TRUE(music == "track1" || music == "track2" || music == "track3") << music;
        EXPECT_FLOAT_EQ(Find<Camera>("MainCamera")->farClipPlane, level == 0 ? 900.0f : 1500.0f);
        ASSERT_NE(AudioManager::Instance, nullptr);
        // The track's end moves the playlist on to the next track.
        int before = AudioManager::Instance->currTrack;
        // The clip's length over the time of one frame gives the frames it lasts. The cast cuts
        // off the fraction, and 5 more frames carry the game past the end.
        run.Frames(static_cast<int>(Audio::ClipLength(music) / GameRun::kFrame) + 5);
        EXPECT_EQ(AudioManager::Instance->currTrack, AudioManager::NextTrack(before, 4));
    }
}

}  // namespace
}  // namespace crumple::test
