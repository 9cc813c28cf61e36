// The saved record in the key-value store: its stored text, loading and saving through
// SaveUtility, and what a stored text that cannot be read leads to.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progression/save_utility.h"
#include "platform/base64.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/game/nrbf/nrbf_fixtures.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using Result = SaveUtility::Result;

// Exercises SaveUtility against a prefs store alone, with no profile or engine behind it. On the
// way in, a record is serialised, scrambled and turned into Base64; loading undoes these steps in
// reverse, and the cloud form is the serialised block alone. Two helpers wrap the callbacks of
// Load and Save so that tests can compare plain values. The steps are then tested one by one, and
// a table of damaged texts shows which stage reports each kind of damage.
constexpr const char* kKey = "SavedValues";

// Starts with no calls and an Error result, so a callback that never ran cannot pass for a
// successful load.
struct Loaded {
    int calls = 0;
    SavedValues record;
    Result result = Result::Error;
    std::string message;
};

// The callback writes into a local, which works only because Load calls it before returning. The
// count lets tests check that it ran exactly once.
Loaded LoadKey(std::string_view key, bool scrambled = true) {
    Loaded loaded;
    SaveUtility::Load(
        key,
        [&](const SavedValues& record, Result result, const std::string& message) {
            ++loaded.calls;
            loaded.record = record;
            loaded.result = result;
            loaded.message = message;
        },
        scrambled);
    return loaded;
}

// The checks sit inside the callback, so a test that saves through here has also checked that the
// save succeeded. Without the count, a callback that never ran would go unnoticed.
void SaveRecord(const SavedValues& record, bool scrambled = true) {
    int calls = 0;
    SaveUtility::Save(
        record, kKey,
        [&](Result result, const std::string& message) {
            ++calls;
            EXPECT_EQ(result, Result::Success);
            EXPECT_EQ(message, "");
        },
        scrambled);
    EXPECT_EQ(calls, 1) << "the callback runs once, before Save returns";
}

// The name is 11 characters but 17 bytes long, and the amounts are exact as floats, so a record
// read back must be equal and not just close.
SavedValues Played() {
    SavedValues r;
    r.PlayerName = "Гонщик 4821";
    r.PlayerHome = "home_fr";
    r.Money = 1234.5f;
    r.TotalMoney = 98765.25f;
    r.TotalExp = 4321.0f;
    r.savedCars[0]->opened = true;
    r.savedCars[20]->opened = true;
    return r;
}

class SavedRecordStore : public testing::Test {
protected:
    void SetUp() override { Log::SetCapture(true); }
    void TearDown() override {
        // Capture ends before the text is dropped, so the next test starts with an empty log.
        Log::SetCapture(false);
        Log::ClearCapture();
    }
    test::ScopedPrefs prefs_;
};

TEST_F(SavedRecordStore, AnAbsentKeyGivesANewRecordAndSaysSo) {
    Loaded loaded = LoadKey(kKey);
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.result, Result::Success);
    // A new record is a success as well, and only this message tells it from one that was loaded.
    EXPECT_EQ(loaded.message, "File Was Created");
    EXPECT_EQ(loaded.record, SavedValues());
    EXPECT_NE(Log::Captured().find("SavedValues does not exist-> set default value"), std::string::npos);
    EXPECT_FALSE(PrefsStore::HasKey(kKey)) << "loading writes nothing";
}

TEST_F(SavedRecordStore, SavedRecordLoadsBackAfterARestart) {
    SaveRecord(Played());
    // Reopening means that the text must come from what the store has kept and not from the object
    // that took it.
    prefs_.Reopen();
    Loaded loaded = LoadKey(kKey);
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.result, Result::Success);
    EXPECT_EQ(loaded.message, "");
    EXPECT_EQ(loaded.record, Played());
}

TEST_F(SavedRecordStore, TheScrambledFlagChangesNothing) {
    SaveRecord(Played(), false);
    std::string unscrambledFlag = PrefsStore::GetString(kKey);
    SaveRecord(Played(), true);
    // Equal texts also need the serialiser to give the same bytes each time for the same record.
    EXPECT_EQ(PrefsStore::GetString(kKey), unscrambledFlag);
    EXPECT_EQ(LoadKey(kKey, false).record, Played());
    EXPECT_EQ(LoadKey(kKey, true).record, Played());
}

TEST_F(SavedRecordStore, StoredTextIsBase64OfTheScrambledRecord) {
    SaveRecord(Played());
    std::string text = PrefsStore::GetString(kKey);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
    }));
    std::optional<std::vector<std::uint8_t>> block = Base64Decode(text);
    ASSERT_TRUE(block);
    // Turned into a string only to search it. These names stand as readable text in the serialised
    // record, so finding one would mean that the scrambling step was left out.
    std::string plain(block->begin(), block->end());
    for (const char* visible : {"home_fr", "SavedValues", "WORLD ROVER", "Assembly-CSharp"}) {
        EXPECT_EQ(plain.find(visible), std::string::npos) << visible << " shows in the stored text";
    }
    // Base64 is undone first and the scrambling second, the reverse of saving. The result must
    // match the serialised record byte for byte.
    SaveUtility::Unscramble(*block);
    EXPECT_EQ(*block, SaveUtility::Serialize(Played()));
}

// The stored form of every record already saved depends on these bytes: they must not move.
TEST(SaveScramble, OffsetsAreFixedForever) {
    // Starting from zeros leaves the offsets themselves in the block, one for each of the first
    // ten positions.
    std::vector<std::uint8_t> block(10, 0);
    SaveUtility::Scramble(block);
    EXPECT_EQ(block, (std::vector<std::uint8_t>{0x73, 0xbd, 0x99, 0x07, 0x07, 0x99, 0xbd, 0x73, 0xbb, 0x95}));
}

TEST(SaveScramble, UnscrambleUndoesScrambleAtEveryLength) {
    // The lengths cover the empty block, both sides of 256, and one beyond 65536, where an index
    // kept in one or two bytes would wrap.
    for (std::size_t length : {0u, 1u, 255u, 256u, 257u, 70001u}) {
        std::vector<std::uint8_t> original(length);
        // The cast wraps at 256: index 36 gives 255 and index 37 gives 6. As 7 is odd, a block of
        // 256 holds every byte value once.
        for (std::size_t i = 0; i < length; ++i) original[i] = static_cast<std::uint8_t>(i * 7 + 3);
        std::vector<std::uint8_t> block = original;
        SaveUtility::Scramble(block);
        // An empty block cannot change, so the check that scrambling did something starts at two
        // bytes.
        if (length > 1) {
            EXPECT_NE(block, original);
        }
        SaveUtility::Unscramble(block);
        EXPECT_EQ(block, original) << length;
    }
}

// One damaged text and what Load should say about it. The name becomes part of the test's name, so
// it holds only letters and digits, and the message may be just a piece of the full one.
struct Unreadable {
    const char* name;
    std::string stored;
    Result result;
    std::string message;
};

std::vector<Unreadable> UnreadableTexts() {
    // The damage is done to a valid text. One character less breaks the Base64 length, while eight
    // less removes two whole groups of four, so the text still decodes and the record ends too
    // early. A record that was never scrambled is turned into nonsense by the unscrambling and
    // fails at byte 0.
    std::string good = SaveUtility::ToStoredText(SavedValues());
    return {
        {"Empty", "", Result::EmptyData, "SavedValues: the stored text is empty"},
        {"NotBase64", "this is not base64!", Result::Error, "SavedValues: the stored text (19 characters) is not Base64"},
        {"WrongLength", good.substr(0, good.size() - 1), Result::Error, "is not Base64"},
        {"CutShort", good.substr(0, good.size() - 8), Result::Error,
         "SavedValues: the record does not read: at byte"},
        {"NotScrambled", Base64Encode(SaveUtility::Serialize(SavedValues())), Result::Error,
         "SavedValues: the record does not read: at byte 0: the stream starts with"},
        {"SomethingElse", Base64Encode({'A', 'B', 'C'}), Result::Error, "the record does not read"},
    };
}

// GoogleTest finds this by the type's namespace and prints the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Unreadable& u, std::ostream* out) { *out << u.name; }

// Keeps the same log capture and store as the fixture above, but takes its input from the table,
// so each text gets a store of its own.
class UnreadableStoredText : public testing::TestWithParam<Unreadable> {
protected:
    void SetUp() override { Log::SetCapture(true); }
    void TearDown() override {
        Log::SetCapture(false);
        Log::ClearCapture();
    }
    test::ScopedPrefs prefs_;
};

TEST_P(UnreadableStoredText, LoadReportsItAndKeepsTheStoredText) {
    PrefsStore::SetString(kKey, GetParam().stored);
    Loaded loaded = LoadKey(kKey);
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.result, GetParam().result);
    EXPECT_NE(loaded.message.find(GetParam().message), std::string::npos) << loaded.message;
    // Even after a failure the callback receives a usable default record, so the caller must look
    // at the result to know that something went wrong.
    EXPECT_EQ(loaded.record, SavedValues()) << "the record handed over is a new one";
    EXPECT_NE(Log::Captured().find(loaded.message), std::string::npos) << "the log says what and where";
    // Load only reads. Setting the text aside is left to the caller, who still finds it in place.
    EXPECT_EQ(PrefsStore::GetString(kKey), GetParam().stored) << "nothing stored is lost";
}

// Names each test after its table entry, which must therefore be unique.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableStoredText, testing::ValuesIn(UnreadableTexts()),
                         [](const testing::TestParamInfo<Unreadable>& info) { return info.param.name; });

TEST(SaveUtilityCloudForm, IsTheBareGraphBothWays) {
    test::Bytes reference = test::ReadFixture("default.bin");
    // Compared byte for byte with a fixture file, so a change in the order or layout of what is
    // written fails here even if it would still load.
    EXPECT_EQ(SaveUtility::Serialize(SavedValues()), reference);
    SaveUtility::Decoded decoded = SaveUtility::Deserialize(reference);
    EXPECT_EQ(decoded.result, Result::Success);
    // The record is an optional, so it is checked before the next line reads it.
    ASSERT_TRUE(decoded.record);
    EXPECT_EQ(*decoded.record, SavedValues());
}

TEST(SaveUtilityCloudForm, EmptyContentIsEmptyData) {
    SaveUtility::Decoded decoded = SaveUtility::Deserialize({});
    EXPECT_EQ(decoded.result, Result::EmptyData);
    // Unlike Load, which hands over a default record, Deserialize leaves the record empty when it
    // has nothing to read.
    EXPECT_FALSE(decoded.record);
}

}  // namespace
}  // namespace crumple
