/*
 * Pins the car table, the home, the text templates and the step and time constants, and checks the
 * positional formatter that fills the templates. Cars are checked by index because other tests
 * take them by position. The formatter is tried first through the real templates and then on its
 * own, where a placeholder that cannot be filled must stay in the text as it stands.
 */
#include "game/progression/game_constants.h"

#include <gtest/gtest.h>

#include "platform/format.h"

namespace crumple {
namespace {

TEST(GameConstants, CarList) {
    const auto& cars = GameConstants::Cars;
    ASSERT_EQ(cars.size(), 30u);
    EXPECT_EQ(cars[0].carName, "L04");
    EXPECT_EQ(cars[0].carName, GameConstants::DefaultCar);
    EXPECT_EQ(cars[20].carName, "WORLD ROVER");
    EXPECT_EQ(cars[22].carName, "997");
    EXPECT_EQ(cars[29].carName, "Veyron");
    EXPECT_TRUE(GameConstants::FindCar("Jaga"));
    // The lookup is case-sensitive: only the exact spelling finds the car.
    EXPECT_FALSE(GameConstants::FindCar("jaga"));
}

TEST(GameConstants, HomesAndTemplates) {
    EXPECT_EQ(GameConstants::DefaultHome, GameConstants::HomeUsa);
    EXPECT_EQ(Format(GameConstants::UpgradeInstalled, "L04", GameConstants::EngineUpgradeName),
              "car_L04_upgrade_engine_level_installed");
    EXPECT_EQ(Format(GameConstants::IsCoinCollected, 17, "City"), "coin_17_collected_map_City");
    EXPECT_EQ(Format(GameConstants::IsUnlocked, "WORLD ROVER"), "WORLD ROVER_opened");
    EXPECT_EQ(Format(GameConstants::UpgradeItemLocked, "LEVEL 3"), "REQUIRE\nLEVEL 3");
}

TEST(GameConstants, StepValueIsTheNearestFloat) {
    static_assert(std::is_same_v<decltype(GameConstants::UpgradeStepValue), const float>);
    // 0.04 has no exact binary form, so a constant of type double would compare unequal to this
    // float; the type check above rules that out.
    EXPECT_EQ(GameConstants::UpgradeStepValue, static_cast<float>(0.04));
    EXPECT_EQ(GameConstants::newQuestsTimeToPass, std::chrono::hours(24));
    EXPECT_EQ(GameConstants::freemoneyTimeToPass, std::chrono::minutes(30));
}

TEST(Format, PositionalPlaceholders) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    for (const Case& c : {Case{"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
                          Case{"{2} stays", {"a"}, "{2} stays"},     // no such argument
                          Case{"{x} {", {"a"}, "{x} {"},             // not a placeholder
                          Case{"{}", {"a"}, "{}"},
                          Case{"", {}, ""}}) {
        EXPECT_EQ(FormatPositional(c.pattern, c.args), c.expected) << c.pattern;
    }
    EXPECT_EQ(Format("{0} km/h", 100), "100 km/h");
}

}  // namespace
}  // namespace crumple
