// A map whose file holds a broken record is not shown: the scene loader throws the half-built
// map away and takes the player back to the garage, where a notice names the file, the record
// and the field; the fault goes to the log, nothing stored changes and the game plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "game/services/scene_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

namespace fs = std::filesystem;

// Changes the first occurrence and leaves the rest. If the text is not there the test is marked as
// failed, so a map edited later cannot quietly turn a case into a sound map. The ASSERT leaves
// just this helper, not the test that called it.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened for writing, which empties it.
    in.close();
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    std::ofstream(file) << text.replace(at, from.size(), to);
}

// A key does not tell its type, so each is read in all three ways. A reading of the wrong type
// does no harm, since two snapshots are compared and both are taken in the same way.
std::map<std::string, std::tuple<int, float, std::string>> Stored() {
    std::map<std::string, std::tuple<int, float, std::string>> record;
    for (const std::string& key : PrefsStore::Keys()) {
        record[key] = {PrefsStore::GetInt(key), PrefsStore::GetFloat(key), PrefsStore::GetString(key)};
    }
    return record;
}

// Gives an empty string when the object or its text is missing, so the comparison fails with a
// readable message instead of a crash.
std::string Shown(const char* path) {
    GameObject* go = GameObject::FindByPath(path);
    Text* text = go ? go->GetComponent<Text>() : nullptr;
    return text ? text->text : "";
}

struct Case {
    const char* what;
    const char* from;  // a record of the sound map ...
    const char* to;    // ... and how it is broken
    const char* named; // what the notice must name beside the file
};

TEST(BrokenMap, IsRefusedAndThePlayerIsBackInTheGarageWithTheFaultNamed) {
    // Each row leaves the file readable as JSON and breaks one rule of the map. Turning Coin274
    // into a bench, for instance, leaves 274 coins against a total of 275. The route case gives
    // PatrolSouth a single point and opens a new object, OldPatrol, to take what followed, so the
    // brackets still match.
    const Case cases[] = {
        {"an unknown prop kind", R"({"template": "Props/Bench", "name": "Bench")",
         R"({"template": "Props/Rocket", "name": "Bench")", R"(object "Bench", field "template": "Props/Rocket" is not a template)"},
        {"a component block without its class", R"({"class": "SpawnPoints"})", R"({"kind": "SpawnPoints"})",
         R"(object "SpawnPoints", field "components")"},
        {"a mistyped field", R"("IsTargetMode": false)", R"("IsTargetMode": "no")",
         R"(object "Coins", component CoinsContainer, field "IsTargetMode")"},
        {"a spawn point under the ground", R"({"name": "Spawn0", "position": [0, 0.6, 0]})",
         R"({"name": "Spawn0", "position": [0, -3, 0]})", R"(object "SpawnPoints/Spawn0", component SpawnPoints)"},
        {"a coin short of the map's total", R"({"template": "Props/Coin", "name": "Coin274")",
         R"({"template": "Props/Bench", "name": "Coin274")", "holds 274 coins; the map's total is 275"},
        {"a police route of one point",
         "{\"name\": \"PatrolSouth\",\n        \"components\": [{\"class\": \"WaypointsContainer\"}],",
         "{\"name\": \"PatrolSouth\", \"components\": [{\"class\": \"WaypointsContainer\"}],"
         " \"children\": [{\"name\": \"Only\", \"position\": [0, 0, -300]}]}, {\"name\": \"OldPatrol\",",
         R"(route "PatrolSouth" has 1 point(s); a route needs at least 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::path content = dir.path() / "content";
        // The map is broken in a copy, so the source tree stays as it is and each case starts from
        // sound content.
        fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
        Replace(content / "scenes/NEWFREEMODE.json", c.from, c.to);
        fs::create_directories(dir.file("data"));
        std::ofstream(dir.file("data") + "/remote_config.json") << R"({"EnablePreTutor": false})";
        GameRun run(dir.file("data"), {.contentDir = content.string()});
        run.Frames(2);
        // The consent popup holds up the start, so it is accepted before waiting for the garage.
        GameObject::FindByPath("SceneLoader/LoaderCanvas/AgeConsentPopup/AcceptButton")->GetComponent<Button>()->Press();
        ASSERT_TRUE(run.RunUntilScene("Garage"));
        run.Frames(40);  // the loading panel slides away; until then the loader takes no new scene
        // Taken once the garage has settled, so that what the start itself stores does not count
        // as a change.
        auto before = Stored();
        Log::SetCapture(true);
        // Drops whatever was captured earlier, so a match below must come from this load and not
        // from the case before.
        Log::ClearCapture();

        SceneLoader::Instance->LoadLevelByName("NEWFREEMODE");
        // Long enough for the whole way: leaving the garage, failing on the record and loading the
        // garage again. The active scene alone would not prove a refusal, hence the check of
        // LastRefused.
        run.Frames(300);

        EXPECT_EQ(run.ActiveScene(), "Garage");
        ASSERT_TRUE(SceneLoader::LastRefused());
        EXPECT_EQ(SceneLoader::LastRefused()->scene, "NEWFREEMODE");
        GameObject* notice = GameObject::FindByPath("LoadErrorCanvas/Dimmer");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->activeInHierarchy());
        EXPECT_EQ(Shown("LoadErrorCanvas/Dimmer/Panel/Title"), "The map \"NEWFREEMODE\" could not be loaded");
        std::string details = Shown("LoadErrorCanvas/Dimmer/Panel/Details");
        EXPECT_NE(details.find("scenes/NEWFREEMODE.json"), std::string::npos) << details;
        EXPECT_NE(details.find(c.named), std::string::npos) << details;
        std::string log = Log::Captured();
        EXPECT_NE(log.find("scene \"NEWFREEMODE\" not loaded"), std::string::npos) << log;
        // The same words have to be in the log as in the notice, so that both name the record and
        // not just the file.
        EXPECT_NE(log.find(c.named), std::string::npos);
        Log::SetCapture(false);
        EXPECT_EQ(Stored(), before) << "nothing stored changes";
        EXPECT_FALSE(GameObject::FindByPath("Coins")) << "nothing of the map is left";

        GameObject::FindByPath("LoadErrorCanvas/Dimmer/Panel/CloseButton")->GetComponent<Button>()->Press();
        EXPECT_FALSE(notice->activeInHierarchy());
        // Closing the notice also forgets the refusal, so the next load starts without it.
        EXPECT_FALSE(SceneLoader::LastRefused());
        // The same wait as before the first load: the loader takes no scene while its panel is
        // still moving.
        run.Frames(40);
        SceneLoader::Instance->LoadLevelByName("CRASHARENA1");
        EXPECT_TRUE(run.RunUntilScene("CRASHARENA1")) << "a sound map still loads";
    }
}

}  // namespace
}  // namespace crumple::test
