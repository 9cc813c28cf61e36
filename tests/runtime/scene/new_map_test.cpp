// A free-ride map added the way content is added: its file in data/scenes and its line in the
// scene list, nothing else. Shown on a copy of the game's data with a small map of the tests'.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/boot/data_check.h"
#include "game/modes/top_bar.h"
#include "game/vehicle/car_container.h"
#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

namespace fs = std::filesystem;

// The game's data folder copied, with TestMap's file added and its line at the list's end.
fs::path DataWithTestMap(const TempDir& dir) {
    fs::path data = dir.path() / "content";
    fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    fs::copy_file(fs::path(CRUMPLE_SOURCE_DIR) / "tests/fixtures/new_map/TestMap.json", data / "scenes/TestMap.json");
    nlohmann::ordered_json list = nlohmann::ordered_json::parse(std::ifstream(data / "scenes.json"));
    list["scenes"].push_back({{"name", "TestMap"}, {"file", "scenes/TestMap"}});
    std::ofstream(data / "scenes.json") << list.dump(2);
    return data;
}

class NewMapTest : public DamageTest {
protected:
    ~NewMapTest() override { SceneFiles::ForgetFiles(); }
    TempDir dir;
};

TEST_F(NewMapTest, PassesTheDataCheck) {
    fs::path data = DataWithTestMap(dir);
    std::size_t listed = nlohmann::json::parse(std::ifstream(data / "scenes.json"))["scenes"].size();
    std::ostringstream out;
    EXPECT_EQ(CheckData(data.string(), out), 0) << out.str();
    EXPECT_NE(out.str().find(std::to_string(listed) + " scenes, 0 issues"), std::string::npos) << out.str();
}

TEST_F(NewMapTest, LoadsWithThePlayersCarAndThePlayScreen) {
    Assets::SetDataRoot(DataWithTestMap(dir).string());
    UseGameScenes();
    ASSERT_TRUE(SceneManager::HasScene("TestMap"));
    ASSERT_TRUE(SceneManager::LoadScene("TestMap"));
    Frames(30);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestMap");
    ASSERT_TRUE(CarContainer::Instance);
    EXPECT_TRUE(CarContainer::Instance->currCar) << "the car container put the player's car in";
    EXPECT_TRUE(TopBar::Instance);
    EXPECT_TRUE(Active(kFreeRideStartButton)) << "the start panel waits";
    EXPECT_FALSE(Active("PlayCanvas/TopBar"));
    ASSERT_TRUE(SetOff());
    EXPECT_TRUE(Active("PlayCanvas/TopBar"));
    EXPECT_TRUE(Active("PlayCanvas/CarPanel"));
    EXPECT_TRUE(GameObject::FindByPath("Ramp")) << "the map's own objects";
}

}  // namespace
}  // namespace crumple::test
