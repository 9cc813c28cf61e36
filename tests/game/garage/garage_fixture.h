#pragma once
// The whole game in a temporary data folder, brought into the garage as a new player would
// come (consent answered, no pre-tutorial), with helpers to take the first car and to put a
// car on display. Several runs on one folder act as restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/garage/garage_canvas.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_stats.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {

using W = GarageCanvas::OpenedWindow;

class GarageTest : public ::testing::Test {
protected:
    GarageTest() {
        std::filesystem::create_directories(data);
        // The guided tour has its own tests; here it stays out of the way.
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false, "EnableTutor": false})";
    }

    // Starts the game and waits in the garage until its entry has run.
    std::unique_ptr<GameRun> Enter() {
        auto run = std::make_unique<GameRun>(data, RunOptions{.language = "en"});
        EXPECT_TRUE(run->RunIntoGarage());
        return run;
    }
    // A new player's first entry, the free car taken: the home window.
    std::unique_ptr<GameRun> EnterWithFirstCar() {
        auto run = Enter();
        EXPECT_TRUE(Press("GarageCanvas/FirstCarChoose/BuyButton"));
        EXPECT_TRUE(Press("GarageCanvas/PurchaseStatusPopup/SuccesPopup/Panel/OkButton"));
        run->Frames(2);
        return run;
    }

    static GarageCanvas& Garage() { return *GarageCanvas::Instance; }
    static CarStats& Car() { return *Garage().CurrentCar(); }
    // Car browsing with the named car on display, as its button in the list puts it there.
    static void Browse(const std::string& car) {
        ASSERT_TRUE(Press("GarageCanvas/CarsPanel/GarageButton"));
        ASSERT_TRUE(Press("GarageCanvas/CarList/Viewport/Content/" + car));
        ASSERT_EQ(Car().CarName, car);
    }
    // Enough experience for the level (each level takes 2000 more than the one before).
    static void ReachLevel(int level) {
        float exp = 0;
        for (int l = 1; l < level; ++l) exp += 2000.0f * static_cast<float>(l);
        GameData::setTotalExp(exp + 1);
        ASSERT_GE(GameData::Level(), level);
    }

    TempDir dir;
    std::string data = dir.file("data");
};

}  // namespace crumple::test
