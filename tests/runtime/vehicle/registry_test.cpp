/*
 * Checks which car the registry treats as the player's, which cars it lists and whose controls
 * follow the player's input. The registry is reached through static calls, so its settings outlive
 * a single car, and the last test checks that an engine reset puts them back.
 */
#include <gtest/gtest.h>

#include "tests/runtime/vehicle/car_fixture.h"

namespace crumple::test {
namespace {

using RegistryTest = CarTest;

TEST_F(RegistryTest, ANewCarBecomesThePlayersUnlessTaggedAiOrRegistrationIsOff) {
    VehicleRegistry::setAutoRegisterPlayerVehicles(true);
    VehicleController* mine = MakeCar("mine", {0, 1, 0});
    Frames(1);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), mine);
    VehicleController* bot = MakeCar("bot", {10, 1, 0});
    // Tagged before the next frame is stepped, so the bot is already marked when that frame runs.
    bot->gameObject().tag = "AI";
    Frames(1);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), mine);
    VehicleRegistry::setAutoRegisterPlayerVehicles(false);
    MakeCar("remote", {20, 1, 0});
    Frames(1);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), mine);
    EXPECT_EQ(VehicleRegistry::Vehicles().size(), 3u);
    // The bot and the remote car are still listed, yet neither inherits the player's place.
    Destroy(&mine->gameObject());
    Frames(1);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), nullptr);
    // The list keeps up as cars go, are switched off and come back.
    EXPECT_EQ(VehicleRegistry::Vehicles().size(), 2u);
    bot->gameObject().SetActive(false);
    // No frame is stepped after the switch, so the list must change at once; the assert also
    // guards the index below.
    ASSERT_EQ(VehicleRegistry::Vehicles().size(), 1u);
    EXPECT_NE(VehicleRegistry::Vehicles()[0], bot);
    bot->gameObject().SetActive(true);
    EXPECT_EQ(VehicleRegistry::Vehicles().size(), 2u);
}

TEST_F(RegistryTest, OnlyThePlayersCarReadsThePlayerInput) {
    VehicleController* mine = MakeCar("mine", {0, 1, 0});
    VehicleController* other = MakeCar("other", {10, 1, 0});
    VehicleRegistry::SetActivePlayerVehicle(mine);
    VehicleRegistry::PlayerInput().throttle = 1;
    other->input.throttle = 0;
    Frames(120);
    EXPECT_GT(mine->speed(), 20);
    EXPECT_LT(other->speed(), 1);
}

TEST_F(RegistryTest, EngineResetClearsTheRegistry) {
    // Both values are moved off their defaults first, so finding true and 0 afterwards shows the
    // reset at work.
    VehicleRegistry::setAutoRegisterPlayerVehicles(false);
    VehicleRegistry::PlayerInput().throttle = 1;
    Engine::Reset();
    EXPECT_TRUE(VehicleRegistry::autoRegisterPlayerVehicles());
    EXPECT_EQ(VehicleRegistry::PlayerInput().throttle, 0);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), nullptr);
}

}  // namespace
}  // namespace crumple::test
