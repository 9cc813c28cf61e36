// The quest catalogue as data: the game's own uses every kind with goals that grow with the
// difficulty; a broken record stops with its file, record and field; a catalogue with too few
// quests left to draw leaves the current set as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/quests/quest.h"
#include "game/quests/quest_manager.h"
#include "platform/assets.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

class QuestCatalogueTest : public ::testing::Test {
protected:
    // The asset state is static and outlives a test, so it is cleared on both sides of each one;
    // otherwise a catalogue or data root could carry over into the next.
    QuestCatalogueTest() { Assets::Clear(); }
    ~QuestCatalogueTest() override { Assets::Clear(); }

    // A content folder holding only this catalogue.
    void Catalogue(const std::string& records) {
        std::filesystem::create_directories(dir.path());
        std::ofstream(dir.path() / "QuestData.json") << records;
        Assets::SetDataRoot(dir.path().string());
    }
    // Gives the text of the load error, or an empty string if the catalogue loads. Only AssetError
    // is caught; another exception escapes and fails the test.
    static std::string ErrorOf() {
        try {
            QuestData::LoadAll();
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }

    TempDir dir;
};

TEST_F(QuestCatalogueTest, TheGamesCatalogueUsesEveryKindWithGoalsThatGrowWithTheDifficulty) {
    Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/data");
    std::vector<QuestData> all = QuestData::LoadAll();
    std::set<QuestTypes> kinds;
    // Every kind among the records that can be drawn (the first and the last never are).
    for (std::size_t p = 1; p + 1 < all.size(); ++p) {
        // Equal goals at neighbouring difficulties pass; only a drop fails. Of the rewards, just
        // the first has to be above zero.
        const QuestData& q = all[p];
        kinds.insert(q.questType);
        EXPECT_LE(q.goals[0], q.goals[1]) << "quest " << q.id;
        EXPECT_LE(q.goals[1], q.goals[2]) << "quest " << q.id;
        EXPECT_GT(q.rewards[0], 0) << "quest " << q.id;
    }
    // A set keeps one entry per kind, so its size reaches the count only when no kind is missing
    // from the drawable records.
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kQuestTypesCount));
}

TEST_F(QuestCatalogueTest, ABrokenRecordNamesTheFileTheRecordAndTheField) {
    const std::string good = R"({"id": 0, "questType": "DerbyWin", "goals": [1, 2, 3], "rewards": [1, 2, 3]})";
    // Builds a catalogue of five, the smallest size accepted, with the record under test in second
    // place. The others are valid and their ids match their positions, so the error can only come
    // from record 1.
    auto five = [&](const std::string& second) {
        std::string out = "[" + good + ", " + second;
        for (int id = 2; id < 5; ++id) {
            out += R"(, {"id": )" + std::to_string(id) + R"(, "questType": "DerbyWin", "goals": [1, 2, 3], "rewards": [1, 2, 3]})";
        }
        return out + "]";
    };
    struct Case {
        std::string record, field, why;
    };
    // Each record breaks one rule and is otherwise well formed. The first, for example, has id 7
    // in position 1, so the complaint must be about its place in the file.
    const Case cases[] = {
        {R"({"id": 7, "questType": "DerbyWin", "goals": [1, 2, 3], "rewards": [1, 2, 3]})", "id", "place in the file"},
        {R"({"id": 1, "questType": "WinTheLottery", "goals": [1, 2, 3], "rewards": [1, 2, 3]})", "questType", "unknown quest type"},
        {R"({"id": 1, "questType": "DerbyWin", "goals": [1, 2], "rewards": [1, 2, 3]})", "goals", "three values"},
        {R"({"id": 1, "questType": "DerbyWin", "goals": [1, 0, 3], "rewards": [1, 2, 3]})", "goals", "1 or more"},
        {R"({"id": 1, "questType": "DerbyWin", "goals": [1, 2, 3], "rewards": [1, -2, 3]})", "rewards", "0 or more"},
        {R"({"id": 1, "questType": "GetCombo", "goals": [1, 2, 3], "rewards": [1, 2, 3]})", "additionalGoals", ""},
        {R"({"id": 1, "questType": "Disassemble", "goals": [1, 2, 3], "rewards": [1, 2, 3]})", "disassemblePartName", "at least one"},
        {R"({"id": 1, "questType": "Disassemble", "goals": [1, 2, 3], "rewards": [1, 2, 3], "disassemblePartName": ["roof"]})",
         "disassemblePartName", "unknown car part \"roof\""},
        {R"({"id": 1, "questType": "GetScore", "goals": [1, 2, 3], "rewards": [1, 2, 3], "scoretype": "wheelie"})", "scoretype",
         "unknown score type"},
        {R"({"id": 1, "questType": "DerbyWin", "goals": "many", "rewards": [1, 2, 3]})", "goals", ""},
    };
    for (const Case& c : cases) {
        // Each case writes the same file name in the same folder, so what was loaded for the
        // previous case has to go first.
        Assets::Clear();
        Catalogue(five(c.record));
        std::string error = ErrorOf();
        EXPECT_NE(error.find("QuestData.json"), std::string::npos) << error;
        EXPECT_NE(error.find("record 1"), std::string::npos) << error;
        // The field is searched for with its quotes, so a short name such as id can't match inside
        // another word.
        EXPECT_NE(error.find("\"" + c.field + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    Assets::Clear();
    // One valid record: the fault here is the size of the catalogue, not a field.
    Catalogue("[" + good + "]");
    EXPECT_NE(ErrorOf().find("at least 5"), std::string::npos) << ErrorOf();
}

TEST_F(QuestCatalogueTest, WithTooFewQuestsLeftToDrawTheSetStaysAsItWas) {
    ScopedPrefs prefs;
    std::string records = "[";
    // Five records with ids 0 to 4. The first and last are never drawn, which leaves 1, 2 and 3:
    // exactly one full set.
    for (int id = 0; id < 5; ++id) {
        records += std::string(id ? ", " : "") + R"({"id": )" + std::to_string(id) +
                   R"(, "questType": "DerbyWin", "goals": [1, 2, 3], "rewards": [1, 2, 3], "isRecompletable": false})";
    }
    Catalogue(records + "]");
    ASSERT_TRUE(QuestManager::RefreshQuestsData());
    // Compared as a set because the draw may come in any order. The later checks compare the
    // vector itself, so the order must survive a failed refresh too.
    std::vector<int> set = QuestManager::Quests();
    EXPECT_EQ(std::set<int>(set.begin(), set.end()), (std::set<int>{1, 2, 3})) << "all three drawable quests";

    // One of them done for good: no second set can be drawn, and nothing loops for ever.
    PrefsStore::SetInt(Format(Quest::CompletedKey, 2), 1);
    // With quest 2 completed and not recompletable, only 1 and 3 remain for three slots. The
    // refresh has to report failure and leave the stored set alone.
    EXPECT_FALSE(QuestManager::RefreshQuestsData());
    EXPECT_EQ(QuestManager::Quests(), set);
    EXPECT_FALSE(QuestManager::RefreshSpecificQuest(set[0])) << "no fourth quest to take a slot";
    EXPECT_EQ(QuestManager::Quests(), set);
}

}  // namespace
}  // namespace crumple::test
