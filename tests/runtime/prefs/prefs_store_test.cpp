/*
 * Pins down a key-value preferences store kept in an SQLite file, and the encodings that pack
 * bools and lists into its single values. The store is reached through static calls, so tests
 * share it and must close one path before opening the next. The crash tests copy the files from
 * under an open connection, since a clean close would tidy the journal away, and then open the
 * copy. Failures fall into two kinds: a damaged database or journal is moved aside and the open
 * succeeds, while a busy or unreachable store throws StoreError and stays where it is.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base64.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

TEST(PrefsStore, ValuesByTypeAndDefaults) {
    test::ScopedPrefs prefs;
    EXPECT_EQ(PrefsStore::GetInt("missing", 7), 7);
    PrefsStore::SetInt("i", -42);
    PrefsStore::SetFloat("f", 0.04f);
    PrefsStore::SetString("s", "Привет | world");
    EXPECT_EQ(PrefsStore::GetInt("i"), -42);
    // Comparing with == is justified because SQLite holds reals as doubles, and a float widened to
    // a double narrows back to the same float.
    EXPECT_EQ(PrefsStore::GetFloat("f"), 0.04f);  // exact: a float survives the round trip
    EXPECT_EQ(PrefsStore::GetString("s"), "Привет | world");
    EXPECT_TRUE(PrefsStore::HasKey("i"));
    PrefsStore::DeleteKey("i");
    EXPECT_FALSE(PrefsStore::HasKey("i"));
    // After a delete the caller's default applies again, just as for a key that was not set.
    EXPECT_EQ(PrefsStore::GetInt("i", 3), 3);
}

// No conversion between types takes place: the text "12" is not parsed as a number, and the number
// 12 is not printed as text. A mismatch counts as a missing value, so the caller gets the default
// and no error.
TEST(PrefsStore, ReadingWithAnotherTypeGivesTheDefault) {
    test::ScopedPrefs prefs;
    PrefsStore::SetString("k", "12");
    EXPECT_EQ(PrefsStore::GetInt("k", 5), 5);
    EXPECT_EQ(PrefsStore::GetFloat("k", 1.5f), 1.5f);
    PrefsStore::SetInt("k", 12);  // a write replaces value and type
    EXPECT_EQ(PrefsStore::GetInt("k", 5), 12);
    EXPECT_EQ(PrefsStore::GetString("k", "d"), "d");
}

TEST(PrefsStore, ValuesSurviveReopening) {
    test::ScopedPrefs prefs;
    PrefsStore::SetInt("coins", 275);
    PrefsStore::SetString("PlayerCar", "WORLD ROVER");
    prefs.Reopen();
    EXPECT_EQ(PrefsStore::GetInt("coins"), 275);
    EXPECT_EQ(PrefsStore::GetString("PlayerCar"), "WORLD ROVER");
}

TEST(PrefsStore, ACorruptFileIsKeptAsideAndAFreshStoreStarts) {
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    {
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, it is somebody's precious save";
    }
    Log::SetCapture(true);
    // Captured text left by earlier tests is dropped, so the path found in the log below must come
    // from this Open.
    Log::ClearCapture();
    // Open returns the new path of a file it had to set aside. Having a value here is not a
    // failure: the store is open on a fresh file and takes writes.
    auto movedTo = PrefsStore::Open(path);
    ASSERT_TRUE(movedTo.has_value());
    EXPECT_TRUE(std::filesystem::exists(*movedTo));
    std::ifstream kept(*movedTo);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("precious"), std::string::npos);
    EXPECT_NE(Log::Captured().find(*movedTo), std::string::npos);
    PrefsStore::SetInt("fresh", 1);
    EXPECT_EQ(PrefsStore::GetInt("fresh"), 1);
    PrefsStore::Close();
    Log::SetCapture(false);
}

namespace fs = std::filesystem;

// The store's files as a process killed at this moment would leave them.
void CopyStoreFiles(const std::string& from, const std::string& to) {
    // SQLite keeps the journal in -wal and its shared index in -shm. Either may be absent, so the
    // copy checks first. Call this while a connection is still open, because the last one to close
    // normally checkpoints the journal and deletes both.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(from + suffix)) fs::copy_file(from + suffix, to + suffix, fs::copy_options::overwrite_existing);
    }
}

// Matches on the bare file name but returns full paths, ready to open. Subfolders are not
// searched, and the order of the result is unspecified.
std::vector<std::string> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().string());
    }
    return names;
}

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PrefsStore, AWriteThatReturnedIsInTheMainFile) {
    test::TempDir dir;
    std::string live = dir.file("prefs.db"), killed = dir.file("killed.db");
    PrefsStore::Open(live);
    PrefsStore::SetFloat("Money", 59.17f);
    // The second value is the one looked for: reading 59.17 from the copy would mean the latest
    // commit was still in the journal alone.
    PrefsStore::SetFloat("Money", 165.67f);
    // The main file alone holds it: the journal can be lost or damaged without losing it.
    fs::copy_file(live, killed);
    PrefsStore::Close();
    PrefsStore::Open(killed);
    EXPECT_EQ(PrefsStore::GetFloat("Money"), 165.67f);
    PrefsStore::Close();
}

// A scratch store skips the waits for the disk, not the writes: closed and opened again, as a
// run's next boot on the same folder does, it has every value.
TEST(PrefsStore, AScratchStoreKeepsItsValuesAcrossReopening) {
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    PrefsStore::Open(path, PrefsStore::Durability::Scratch);
    // Fifty writes to one key leave only the last, i = 49, which is what the reopened store must
    // show.
    for (int i = 0; i < 50; ++i) PrefsStore::SetFloat("driven", static_cast<float>(i));
    PrefsStore::SetString("PlayerCar", "L04");
    PrefsStore::Close();
    // Opened with the default durability this time, so reading the values back does not depend on
    // the mode that wrote them.
    PrefsStore::Open(path);
    EXPECT_EQ(PrefsStore::GetFloat("driven"), 49.0f);
    EXPECT_EQ(PrefsStore::GetString("PlayerCar"), "L04");
    PrefsStore::Close();
}

TEST(PrefsStore, AJournalThatCannotBeAppliedIsKeptAsideAndLogged) {
    test::TempDir dir;
    std::string live = dir.file("prefs.db"), killed = dir.file("killed.db");
    PrefsStore::Open(live);
    PrefsStore::SetFloat("Money", 165.67f);
    // Copied before Close, while the journal file is still there to be damaged.
    CopyStoreFiles(live, killed);
    PrefsStore::Close();
    // Its header overwritten, whatever the journal held cannot be applied.
    {
        // Opening for output truncates the copied journal, so the file now holds just the 32
        // filler bytes, as long as SQLite's journal header, and the text after them.
        std::ofstream wal(killed + "-wal", std::ios::binary);
        wal << std::string(32, 'x') << "commits that were never checkpointed";
    }
    // Read before Open, which moves the file away; the bytes are compared with the kept copy to
    // show that nothing was altered on the way.
    std::string damaged = Contents(killed + "-wal");
    Log::SetCapture(true);
    Log::ClearCapture();
    PrefsStore::Open(killed);
    // The value survives without the journal because a write reaches the main file before it
    // returns.
    EXPECT_EQ(PrefsStore::GetFloat("Money"), 165.67f);
    std::vector<std::string> kept = FilesStartingWith(dir.path(), "killed.db-wal.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Contents(kept[0]), damaged);
    EXPECT_NE(Log::Captured().find("the write-ahead journal " + killed + "-wal is damaged and cannot be applied; kept it as " + kept[0]),
              std::string::npos) << Log::Captured();
    EXPECT_TRUE(FilesStartingWith(dir.path(), "killed.db.corrupt-").empty()) << "the store itself is fine";
    PrefsStore::Close();
    Log::SetCapture(false);
}

TEST(PrefsStore, AJournalLeftByACrashIsAppliedAtOpen) {
    // Written by a program that never checkpoints, as an older game did, and killed.
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    // Opening and closing once creates the prefs table, which the raw connection below inserts
    // into.
    PrefsStore::Open(path);
    PrefsStore::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Switching automatic checkpoints off leaves the row in the journal alone. The columns are
    // key, type tag and value; tag 1 marks a float, which is why GetFloat finds the row later.
    sqlite3_exec(other, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES('Money', 1, 165.67);", nullptr, nullptr, nullptr);
    std::string killed = dir.file("killed.db");
    // Has to come before sqlite3_close, which would checkpoint the row into the main file and
    // leave nothing to recover.
    CopyStoreFiles(path, killed);
    sqlite3_close(other);
    // Guards the setup: with an empty journal the rest would not exercise recovery.
    ASSERT_GT(fs::file_size(killed + "-wal"), 0u);
    PrefsStore::Open(killed);
    EXPECT_EQ(PrefsStore::GetFloat("Money"), 165.67f);
    // The journal file still exists while the store is open, but is cut to zero length, so its
    // commits no longer depend on it.
    EXPECT_EQ(fs::file_size(killed + "-wal"), 0u) << "checkpointed into the main file at once";
    EXPECT_TRUE(FilesStartingWith(dir.path(), "killed.db-wal.damaged-").empty());
    PrefsStore::Close();
}

TEST(PrefsStore, AStoreInUseIsWaitedForAndNeverCalledDamaged) {
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    PrefsStore::Open(path);
    PrefsStore::SetInt("coins", 275);
    PrefsStore::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // An exclusive hold on the file keeps every other connection out until it closes.
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES('k', 0, 1);", nullptr, nullptr,
                 nullptr);
    try {
        PrefsStore::Open(path);
        ADD_FAILURE() << "opened a store held by another connection";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("the store " + path + " is in use by another program"), std::string::npos)
            << e.what();
    }
    // A failed open leaves the store closed, so the same path can be tried again below.
    EXPECT_FALSE(PrefsStore::IsOpen());
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.db.corrupt-").empty());
    // Let go within the busy timeout, the store opens with everything in it.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_close(other);
    });
    PrefsStore::Open(path);
    release.join();
    EXPECT_EQ(PrefsStore::GetInt("coins"), 275);
    // Written by the other connection, so the store sees that commit as well as its own earlier
    // one.
    EXPECT_EQ(PrefsStore::GetInt("k"), 1);
    PrefsStore::Close();
}

// Contrast with the corrupt file: there the content could be read and was no database, so it was
// moved. Here nothing can be read, so no verdict on the content is possible and the path is left
// untouched.
TEST(PrefsStore, AStoreOutOfReachIsAnErrorNotADamagedFile) {
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    fs::create_directory(path);  // a folder where the store should be
    try {
        PrefsStore::Open(path);
        ADD_FAILURE() << "opened a folder";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open the store " + path), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.db.corrupt-").empty());
}

TEST(PrefsStore, TypeOfAndCopyValueKeepTheStoredTag) {
    test::ScopedPrefs prefs;
    PrefsStore::SetInt("i", 7);
    PrefsStore::SetFloat("f", 0.5f);
    PrefsStore::SetString("s", "text");
    EXPECT_EQ(PrefsStore::TypeOf("i"), PrefsType::Int);
    EXPECT_EQ(PrefsStore::TypeOf("f"), PrefsType::Float);
    EXPECT_EQ(PrefsStore::TypeOf("s"), PrefsType::String);
    EXPECT_EQ(PrefsStore::TypeOf("none"), std::nullopt);
    // The copies are read back with the getter of the original type. Had the tag been lost or
    // changed, that getter would return its default in place of the value.
    for (const char* key : {"i", "f", "s"}) ASSERT_TRUE(PrefsStore::CopyValue(key, std::string(key) + ".copy"));
    EXPECT_EQ(PrefsStore::GetInt("i.copy"), 7);
    EXPECT_EQ(PrefsStore::GetFloat("f.copy"), 0.5f);
    EXPECT_EQ(PrefsStore::GetString("s.copy"), "text");
    // A missing source is reported by false and creates no target key.
    EXPECT_FALSE(PrefsStore::CopyValue("none", "none.copy"));
    EXPECT_FALSE(PrefsStore::HasKey("none.copy"));
}

TEST(PrefsArray, BoolsAreTrueOnlyForExactlyOne) {
    test::ScopedPrefs prefs;
    EXPECT_FALSE(PrefsArray::GetBool("flag"));
    EXPECT_TRUE(PrefsArray::GetBool("flag", true));
    // The default passed below is true, so a false for 0, 2 or -1 shows that the default covers an
    // absent key only. The first pair is spelled out because bare braces have no type to deduce
    // from.
    for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        PrefsStore::SetInt("flag", stored);
        EXPECT_EQ(PrefsArray::GetBool("flag", true), expected) << stored;
    }
    PrefsArray::SetBool("flag", true);
    EXPECT_EQ(PrefsStore::GetInt("flag"), 1);
}

TEST(PrefsArray, IntArrayFormat) {
    // type code 1, then little-endian ints: [1][1 0 0 0][255 255 255 255]
    EXPECT_EQ(PrefsArray::EncodeIntArray({1, -1}), "AQEAAAD/////");
    EXPECT_EQ(PrefsArray::DecodeIntArray("AQEAAAD/////"), (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(PrefsArray::EncodeIntArray({}), "AQ==");
    // The first byte is 3, the code of a string array, though the four bytes after it would make a
    // whole int.
    EXPECT_FALSE(PrefsArray::DecodeIntArray("AwEAAAA="));  // wrong type code
    // The type code is right, but only two bytes follow it and an int needs four.
    EXPECT_FALSE(PrefsArray::DecodeIntArray("AQEA"));      // not a whole int
}

TEST(PrefsArray, StringArrayFormatAndTheLengthRule) {
    test::ScopedPrefs prefs;
    // [3][2][1]["|"]["ab"]["c"]
    auto text = PrefsArray::EncodeStringArray({"ab", "c"});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "AwIBfGFiYw==");
    EXPECT_EQ(PrefsArray::DecodeStringArray(*text), (std::vector<std::string>{"ab", "c"}));

    // The length byte 124 is itself the code of '|', so the block starts [3][124][1][0]['|']. A
    // decoder that took the first bar for the end of the lengths would find none; this one must
    // tell a length from the separator.
    std::vector<std::string> withBars{std::string(124, 'x'), "|", ""};
    EXPECT_EQ(PrefsArray::DecodeStringArray(*PrefsArray::EncodeStringArray(withBars)), withBars);

    // A length is stored in one byte, so 255 is the longest string that fits; 256 refuses the
    // whole list, including the short string before it.
    ASSERT_TRUE(PrefsArray::SetStringArray("friends", {"a", std::string(255, 'z')}));
    EXPECT_EQ(PrefsArray::GetStringArray("friends").size(), 2u);
    EXPECT_FALSE(PrefsArray::SetStringArray("friends", {"b", std::string(256, 'z')}));
    EXPECT_EQ(PrefsArray::GetStringArray("friends")[0], "a");  // nothing stored by the failed write
    EXPECT_TRUE(PrefsArray::GetStringArray("absent").empty());
}

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(PrefsArray, StringLengthsCountCharactersNotBytes) {
    test::ScopedPrefs prefs;
    // [3][1]["|"][0xD0 0x96]: one character of two bytes
    EXPECT_EQ(PrefsArray::EncodeStringArray({"Ж"}), "AwF80JY=");
    // Each string fits by characters though several do not by bytes: the first is 204 characters
    // in 404 bytes, the second 255 in 510. The last is 70 code points in 280 bytes, and would fit
    // as 140 UTF-16 units too.
    std::vector<std::string> names{"id1," + Repeat("Ж", 200), Repeat("ё", 255), "", "a|b€", Repeat("\xF0\x9F\x9A\x97", 70)};
    ASSERT_TRUE(PrefsArray::SetStringArray("friends", names)) << "200 Cyrillic letters are 400 bytes";
    EXPECT_EQ(PrefsArray::GetStringArray("friends"), names);
    EXPECT_FALSE(PrefsArray::SetStringArray("friends", {Repeat("ж", 256)}));
    EXPECT_EQ(PrefsArray::GetStringArray("friends"), names) << "nothing stored by the failed write";
}

TEST(PrefsArray, ListsWhoseLengthsCountBytesStillRead) {
    // How earlier versions stored {"Иван", "ok"}: [3][8][2]["|"]["Иван"]["ok"]
    std::vector<std::uint8_t> block{3, 8, 2, '|'};
    for (char c : std::string("Иванok")) block.push_back(static_cast<std::uint8_t>(c));
    // Taken as characters, the lengths 8 and 2 ask for ten where the text has six. Taken as bytes
    // they add up to exactly the ten that follow the bar, so the decoder has to accept that
    // reading.
    EXPECT_EQ(PrefsArray::DecodeStringArray(Base64Encode(block)), (std::vector<std::string>{"Иван", "ok"}));
}

}  // namespace
}  // namespace crumple
