// The colour-blind option: switched in the settings, kept over a restart, and the car panel of a
// map then draws its damage diagram and hit-point bar, and a derby bot its floating bar, in the
// colour-blind-safe colours.
#include "game/services/color_blind.h"
#include "game/vehicle/bot_hp_slider.h"
#include "game/vehicle/car_health_ui.h"
#include "platform/assets.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

const std::string kButton = "GarageCanvas/SettingsPanel/Panel/ColorBlindButton";

TEST_F(GarageTest, TheColourBlindOptionIsKeptAndRecoloursTheCarPanel) {
    {
        auto run = EnterWithFirstCar();
        ASSERT_TRUE(Press("GarageCanvas/Header/SettingsButton"));
        EXPECT_EQ(Shown(kButton + "/Label"), "OFF");
        ASSERT_TRUE(Press(kButton));
        EXPECT_EQ(Shown(kButton + "/Label"), "ON");
        EXPECT_EQ(PrefsStore::GetInt("ColorBlindMode"), 1);
    }
    GameRun run(data, RunOptions{.language = "en"});
    ASSERT_TRUE(run.RunOntoMap("NEWFREEMODE"));
    const HealthColors& safe = ColorBlind::Safe();
    EXPECT_EQ(Find<Image>("PlayCanvas/CarPanel/HealthSlider/Fill")->color, safe.hitPoints);
    EXPECT_EQ(Find<Image>("PlayCanvas/CarPanel/HealthSlider/DamageFill")->color, safe.hitPointsLost);
    CarHealthUI::UpdateCarHealthUI(40, 100, 1, 2, 3, 4);
    EXPECT_EQ(Find<Image>("PlayCanvas/CarPanel/Diagram/Front")->color, safe.damageStages[1]);
    EXPECT_EQ(Find<Image>("PlayCanvas/CarPanel/Diagram/Right")->color, safe.damageStages[4]);
    // Each stage darker than the one before, so the steps read without telling hues apart.
    auto lightness = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (int stage = 2; stage < 5; ++stage) {
        EXPECT_LT(lightness(safe.damageStages[stage]), lightness(safe.damageStages[stage - 1])) << stage;
    }
    GameObject* bot = Assets::Instantiate("BotCanvas", {}, {});
    ASSERT_TRUE(bot && bot->GetComponent<BotHPSlider>());
    auto image = [bot](const char* path) { return bot->transform().Find(path)->gameObject().GetComponent<Image>(); };
    EXPECT_EQ(image("Panel/Bar/Fill")->color, safe.hitPoints);
    EXPECT_EQ(image("Panel/Bar/Damage")->color, safe.hitPointsLost);
}

}  // namespace
}  // namespace crumple::test
