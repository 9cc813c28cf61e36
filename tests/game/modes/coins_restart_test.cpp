// A coin collected in one run of the game is still collected in the next run on the same data
// folder, and the map's counter starts from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/modes/coins_container.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using test::GameRun;
using test::Shown;

// Plays the game twice on one temporary data folder to show that a collected coin is stored and
// read back at the next start. The constructor writes the config before any run begins, StartOn
// boots a run and takes it onto a map, and the test lets the first run end before it starts the
// second, so the two never overlap.
class CoinsAcrossRuns : public ::testing::Test {
protected:
    CoinsAcrossRuns() {
        std::filesystem::create_directories(data);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a run can read it. The folder has to be created first because a stream does not
        // make one.
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }
    // Starts the game and goes from the garage to the map as its button does.
    std::unique_ptr<GameRun> StartOn(const char* map) {
        auto run = std::make_unique<GameRun>(data, test::RunOptions{.language = "en"});
        EXPECT_TRUE(run->RunOntoMap(map));
        run->Frames(5);
        return run;
    }

    test::TempDir dir;
    // Must stay below dir: members are initialised in the order declared, and this one calls
    // dir.file().
    std::string data = dir.file("data");
};

TEST_F(CoinsAcrossRuns, ACollectedCoinStaysCollectedAfterARestart) {
    const std::string total = std::to_string(GameData::GetTotalCoinsOnMap("City"));
    {
        // Owned by this block, so the first run is destroyed at the closing brace, before the
        // second StartOn.
        auto run = StartOn("City");
        EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "0/" + total);
        GameObject* coin = GameObject::FindByPath("Coins/Coin1");
        ASSERT_TRUE(coin && CarContainer::Instance && CarContainer::Instance->currCar);
        Vector3 at = coin->transform().position() + Vector3{0, 0.7f, 0};
        CarContainer::Instance->currCar->GetComponent<Rigidbody>()->setPosition(at);
        run->Frames(20);
        EXPECT_FALSE(GameObject::FindByPath("Coins/Coin1"));
        EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "1/" + total);
    }
    auto run = StartOn("City");
    EXPECT_EQ(PrefsStore::GetInt(Format(GameConstants::IsCoinCollected, 1, "City")), 1);
    EXPECT_EQ(PrefsStore::GetInt(Format(GameConstants::TotalCoinsCollectedOnMap, "City")), 1);
    EXPECT_FALSE(GameObject::FindByPath("Coins/Coin1")) << "the collected coin is not shown again";
    EXPECT_TRUE(GameObject::FindByPath("Coins/Coin0"));
    ASSERT_TRUE(CoinsContainer::Instance);
    EXPECT_EQ(CoinsContainer::Instance->CoinsCollectedCount(), 1);
    EXPECT_EQ(Shown("CoinsCanvas/CoinsProgress/Count"), "1/" + total);
}

}  // namespace
}  // namespace crumple
