// F5 in the window: the scene on screen is built again from its files as they are now, and
// the player's record stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "platform/engine.h"
#include "platform/engine/scene_files.h"
#include "platform/prefs.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

namespace fs = std::filesystem;

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    std::ofstream(file) << text.replace(at, from.size(), to);
}

// Every stored key with what it holds, whatever its type, but the records of how far the
// player's car moved (it drops onto the map again after the reload).
std::map<std::string, std::tuple<int, float, std::string>> StoredRecord() {
    std::map<std::string, std::tuple<int, float, std::string>> record;
    for (const std::string& key : PrefsStore::Keys()) {
        if (key == GameConstants::DrivenRecord || key == GameConstants::BestFlyDistance) continue;
        record[key] = {PrefsStore::GetInt(key), PrefsStore::GetFloat(key), PrefsStore::GetString(key)};
    }
    return record;
}

float Z(const char* path) {
    GameObject* go = GameObject::FindByPath(path);
    return go ? go->transform().localPosition.z : -1;
}

TEST(Reload, TheSceneOnScreenIsRebuiltFromItsChangedFilesAndTheRecordIsKept) {
    TempDir dir;
    fs::path content = dir.path() / "content";
    fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
    GameRun run(dir.file("data"), {.language = "ru", .contentDir = content.string()});
    ASSERT_TRUE(run.RunUntilScene("NEWFREEMODE"));  // a first run starts in the first map
    run.Frames(30);
    ASSERT_EQ(Z("Anchors/StartArea"), 0);
    ASSERT_EQ(Z("HealthKitWest"), 60);
    GameData::setMoney(GameData::Money() + 250);
    float money = GameData::Money();
    auto record = StoredRecord();
    ASSERT_FALSE(record.empty());

    Replace(content / "scenes/NEWFREEMODE.json", "\"StartArea\", \"position\": [0, 0, 0]", "\"StartArea\", \"position\": [0, 0, 15]");
    Replace(content / "layouts/free_ride_common.json", "\"position\": [-40, 0, 60]", "\"position\": [-40, 0, 70]");
    ASSERT_TRUE(SceneFiles::ReloadActiveScene());
    EXPECT_FALSE(SceneFiles::ReloadActiveScene()) << "once at a time";
    run.Frames(60);

    EXPECT_EQ(run.ActiveScene(), "NEWFREEMODE");
    EXPECT_EQ(Z("Anchors/StartArea"), 15) << "the scene's own file, read again";
    EXPECT_EQ(Z("HealthKitWest"), 70) << "an included layout, read again";
    ASSERT_TRUE(CarContainer::Instance);
    EXPECT_TRUE(CarContainer::Instance->currCar) << "the map plays again with the player's car";
    EXPECT_EQ(GameData::Money(), money);
    EXPECT_EQ(StoredRecord(), record);
}

}  // namespace
}  // namespace crumple::test
