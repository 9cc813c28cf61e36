// Loading and saving the record on this device: the first-start rewrite, round trips through
// Save and Load and through restarts of the whole game, and records that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "platform/base64.h"
#include "platform/prefs.h"
#include "tests/game/progression/game_data_fixture.h"
#include "tests/support/game_run.h"

namespace crumple {
namespace {

// A record with some play in it and a few cars opened.
SavedValues PlayedRecord() {
    SavedValues r;
    // The Cyrillic name makes the round trips cover text whose length in bytes and in characters
    // differ.
    r.PlayerName = "Гонщик 4821";
    r.PlayerHome = std::string(GameConstants::HomeRus);
    // These amounts have an exact float form, so a record read back can be compared for equality.
    r.Money = 1234.5f;
    r.TotalMoney = 9876.25f;
    // The first total of level 3, which a later test reads back through Level.
    r.TotalExp = 6001;
    // A new record already has an entry for each car, so opening one means setting its flag in
    // place. WORLD ROVER and Veyron are among these four and are asked for by name further down.
    for (int i : {0, 3, 20, 29}) r.savedCars[i]->opened = true;
    return r;
}

// Backup names get an ending at run time that a test cannot predict, so they are found by their
// prefix.
std::vector<std::string> BackupKeys() {
    std::vector<std::string> keys;
    for (const std::string& key : PrefsStore::Keys()) {
        if (key.starts_with("SavedValues.corrupt.")) keys.push_back(key);
    }
    return keys;
}

// Tests the way a record takes between the store and a profile. A test puts a text under
// GameData::path, or saves one, then starts a profile and waits with InitAndSettle; the waiting
// matters because the load belongs to Init, and NewProfile alone leaves a default record.
// RestartProfile plays a new run: the old instance is destroyed and the store reopened, so what
// comes back has been through the store.
class GameDataSave : public test::ProfileTest {
protected:
    GameDataSave() { cloud.refuseSignIn = true; }  // the cloud has its own tests
};

TEST_F(GameDataSave, FirstStartWritesTheRecordBackLaterStartsOnlyRead) {
    // A stored record without cars reads as a garage with only the default car opened; only
    // a save puts those 30 entries into the store.
    SavedValues noCars;
    noCars.savedCars.clear();
    noCars.Money = 70;
    std::string carless = SaveUtility::ToStoredText(noCars);
    PrefsStore::SetString(GameData::path, carless);

    NewProfile();
    ASSERT_TRUE(InitAndSettle());
    // This flag marks the first start as done, and a later start that finds it leaves the stored
    // text alone.
    EXPECT_EQ(PrefsStore::GetInt(GameData::RestoreUnencryptedSaves), 1);
    auto rewritten = SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path));
    ASSERT_TRUE(rewritten.record);
    EXPECT_EQ(rewritten.record->savedCars.size(), 30u);
    // The 70 shows that the rewritten text comes from the loaded record and not from a new one.
    EXPECT_FLOAT_EQ(rewritten.record->Money, 70);
    EXPECT_TRUE(GameData::IsCarOpened("L04"));

    // The text without cars goes back in while the flag stays set, so the same input now meets a
    // later start.
    PrefsStore::SetString(GameData::path, carless);
    RestartProfile();
    ASSERT_TRUE(InitAndSettle());
    EXPECT_EQ(PrefsStore::GetString(GameData::path), carless) << "a later start does not write";
    // The garage is still filled in memory on every load, even when the store keeps the short
    // text.
    EXPECT_TRUE(GameData::IsCarOpened("L04"));
}

TEST_F(GameDataSave, ANewPlayerStartsWithADefaultRecord) {
    NewProfile();
    ASSERT_TRUE(InitAndSettle());
    EXPECT_TRUE(Logged("SavedValues does not exist-> set default value"));
    EXPECT_EQ(GameData::Instance->savedValues, SavedValues());
    EXPECT_TRUE(PrefsStore::HasKey(GameData::path));
    // An absent key is a new player and not an unreadable record, so there is nothing to set
    // aside.
    EXPECT_TRUE(BackupKeys().empty());
}

TEST_F(GameDataSave, RecordsRoundTripThroughSaveAndLoad) {
    for (const SavedValues& record : {SavedValues(), PlayedRecord()}) {
        // The record is put in before Init has run and saved from there. Only the second restart
        // loads it, through Init.
        RestartProfile()->savedValues = record;
        GameData::Save(false);
        RestartProfile();
        ASSERT_TRUE(InitAndSettle());
        EXPECT_EQ(GameData::Instance->savedValues, record);
    }
    // The profile left over from the loop is the one with PlayedRecord, since that record comes
    // last.
    EXPECT_TRUE(GameData::IsCarOpened("WORLD ROVER"));
    EXPECT_EQ(GameData::Level(), 3);
}

TEST_F(GameDataSave, LoadingTakesACopyOfTheRecord) {
    NewProfile()->savedValues = PlayedRecord();
    GameData::Save(false);
    RestartProfile();
    ASSERT_TRUE(InitAndSettle());
    // A reference to the live record, so the change made by setMoney shows through it.
    SavedValues& loaded = GameData::Instance->savedValues;
    GameData::setMoney(1);
    EXPECT_FLOAT_EQ(loaded.Money, 1);
    EXPECT_FLOAT_EQ(SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path)).record->Money, 1234.5f)
        << "only Save writes the store";
}

TEST_F(GameDataSave, AnUnreadableRecordIsKeptAsideAndAFreshOneStarts) {
    std::vector<std::uint8_t> block = SaveUtility::Serialize(PlayedRecord());
    // The cut is made before scrambling, so the text is good Base64 and its beginning unscrambles
    // properly. The reader fails only when the bytes run out.
    std::vector<std::uint8_t> truncated(block.begin(), block.begin() + static_cast<long>(block.size() / 2));
    SaveUtility::Scramble(truncated);
    std::vector<std::uint8_t> garbage(64, 0x5a);
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases fail at different stages. Dropping one character leaves a length that is no
    // multiple of four, which stops at Base64, while the last two decode and fail only as a
    // record.
    for (const Case& c : {Case{"not Base64", "this is not Base64!"},
                          Case{"a wrong length", SaveUtility::ToStoredText(PlayedRecord()).substr(1)},
                          Case{"a cut-off record", Base64Encode(truncated)},
                          Case{"a bad object graph", Base64Encode(garbage)}}) {
        // Backups and log lines of the case before are removed, so that exactly one backup is
        // expected and the messages belong to this case.
        for (const std::string& key : BackupKeys()) PrefsStore::DeleteKey(key);
        Log::ClearCapture();
        PrefsStore::SetString(GameData::path, c.text);
        RestartProfile();
        ASSERT_TRUE(InitAndSettle()) << c.what;

        EXPECT_EQ(GameData::Instance->savedValues, SavedValues()) << c.what;
        std::vector<std::string> backups = BackupKeys();
        ASSERT_EQ(backups.size(), 1u) << c.what;
        EXPECT_EQ(PrefsStore::GetString(backups[0]), c.text) << c.what;
        EXPECT_TRUE(Logged("kept under \"" + backups[0] + "\"")) << c.what;
        // From the second case on the first-start flag is already set, so this write is owed to
        // the failed load and not to the first start.
        auto fresh = SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path));
        ASSERT_TRUE(fresh.record) << c.what << ": a readable record is stored again";
        EXPECT_EQ(*fresh.record, SavedValues()) << c.what;
    }
}

TEST_F(GameDataSave, AnEmptyStoredRecordIsKeptAsideToo) {
    // The key exists with nothing in it, which counts as an unreadable record and not as a new
    // player.
    PrefsStore::SetString(GameData::path, "");
    NewProfile();
    ASSERT_TRUE(InitAndSettle());
    ASSERT_EQ(BackupKeys().size(), 1u);
    EXPECT_TRUE(SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path)).record);
}

TEST_F(GameDataSave, AValueOfAnotherTypeIsKeptAsideAsItIs) {
    // A readable record stored under the int or float tag is still somebody's record: its
    // backup holds the same tag and bytes, and the log names the type it was found with.
    std::string recordText = SaveUtility::ToStoredText(PlayedRecord());
    struct Case {
        const char* type;
        std::function<void(std::string_view)> store;
        std::function<void(std::string_view)> expectKept;
    };
    // Each type has its own setter and getter, so a case carries both as functions: one plants the
    // value, the other reads it back from the backup with the same type.
    const Case cases[] = {
        {"int", [](std::string_view key) { PrefsStore::SetInt(key, 16567); },
         [](std::string_view key) { EXPECT_EQ(PrefsStore::GetInt(key), 16567); }},
        {"float", [](std::string_view key) { PrefsStore::SetFloat(key, 165.67f); },
         [](std::string_view key) { EXPECT_EQ(PrefsStore::GetFloat(key), 165.67f); }},
    };
    for (const Case& c : cases) {
        for (const std::string& key : BackupKeys()) PrefsStore::DeleteKey(key);
        Log::ClearCapture();
        c.store(GameData::path);
        RestartProfile();
        ASSERT_TRUE(InitAndSettle()) << c.type;
        std::vector<std::string> backups = BackupKeys();
        ASSERT_EQ(backups.size(), 1u) << c.type;
        // The type is an optional, so it must be known to hold one before the next line takes it
        // out.
        ASSERT_TRUE(PrefsStore::TypeOf(backups[0]).has_value()) << c.type;
        EXPECT_EQ(ToString(*PrefsStore::TypeOf(backups[0])), std::string(c.type));
        c.expectKept(backups[0]);
        EXPECT_TRUE(Logged(std::string("the stored value is of type ") + c.type)) << c.type;
        EXPECT_TRUE(Logged("kept under \"" + backups[0] + "\"")) << c.type;
        EXPECT_TRUE(SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path)).record) << c.type;
    }
    // A record under the right tag still loads.
    PrefsStore::SetString(GameData::path, recordText);
    RestartProfile();
    ASSERT_TRUE(InitAndSettle());
    EXPECT_EQ(GameData::Instance->savedValues, PlayedRecord());
}

TEST_F(GameDataSave, TwoBadStartsInOneSecondKeepBothTexts) {
    PrefsStore::SetString(GameData::path, "first bad text");
    NewProfile();
    ASSERT_TRUE(InitAndSettle());
    // The second start usually falls in the same second as the first, so a backup name made from
    // the time alone could overwrite the first text.
    PrefsStore::SetString(GameData::path, "second bad text");
    RestartProfile();
    ASSERT_TRUE(InitAndSettle());
    std::vector<std::string> backups = BackupKeys();
    ASSERT_EQ(backups.size(), 2u);
    std::vector<std::string> texts = {PrefsStore::GetString(backups[0]), PrefsStore::GetString(backups[1])};
    // Sorted because the order of the two backup names says nothing about which text came first.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first bad text", "second bad text"}));
}

// Stands outside the fixture because GameRun brings up the whole game by itself. The temp folder
// is declared first, so it outlives all three runs and is what they share.
TEST(GameDataRestart, TheRecordSurvivesARestartOfTheGame) {
    test::TempDir dir;
    std::string data = dir.file("data");
    SavedValues played = PlayedRecord();
    {
        // The braces end this run before the next one starts, so the second run finds only what
        // was written to the folder.
        test::GameRun first(data, {.language = "ru", .headless = true});
        ASSERT_TRUE(first.RunUntilScene("NEWFREEMODE"));
        EXPECT_EQ(GameData::Instance->savedValues, SavedValues()) << "a new player";
        GameData::Instance->savedValues = played;
        GameData::Save(false);
    }
    {
        test::GameRun second(data, {.language = "ru", .headless = true});
        ASSERT_TRUE(second.RunUntilScene("NEWFREEMODE"));
        EXPECT_EQ(GameData::Instance->savedValues, played);
        EXPECT_TRUE(GameData::IsCarOpened("Veyron"));
        // Opened during the second run, so the third run can find it only if this run's save
        // worked.
        GameData::UnlockCar("Golf");
        GameData::Save(true);
        // A few frames let the work started by Save(true) finish before the run is torn down.
        second.Frames(5);
    }
    test::GameRun third(data, {.language = "ru", .headless = true});
    ASSERT_TRUE(third.RunUntilScene("NEWFREEMODE"));
    EXPECT_TRUE(GameData::IsCarOpened("Golf"));
    // The save asked for with true also left a saved game file in the data folder, beside the
    // record in the store.
    EXPECT_TRUE(std::filesystem::exists(data + "/saved_games/TVX.savedgame"));
}

}  // namespace
}  // namespace crumple
