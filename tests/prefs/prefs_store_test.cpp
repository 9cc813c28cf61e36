/*
 * Checks a persistent store of typed values under string keys, and the layer above it that keeps
 * bools as ints and packs int and string lists into Base64 text. Tests that touch the store first
 * create a ScopedPrefs, which has to outlive their calls; the corrupt file test opens and closes
 * the store itself, and the int format test needs none. Reads fall back to a default when the key
 * is absent or holds another type. A list that cannot be encoded is refused as a whole, leaving
 * the stored one in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    EXPECT_EQ(PrefsStore::GetFloat("f"), 0.04f);  // exact: a float survives the round trip
    EXPECT_EQ(PrefsStore::GetString("s"), "Привет | world");
    EXPECT_TRUE(PrefsStore::HasKey("i"));
    PrefsStore::DeleteKey("i");
    EXPECT_FALSE(PrefsStore::HasKey("i"));
    EXPECT_EQ(PrefsStore::GetInt("i", 3), 3);
}

TEST(PrefsStore, ReadingWithAnotherTypeGivesTheDefault) {
    test::ScopedPrefs prefs;
    PrefsStore::SetString("k", "12");
    // The text "12" is not parsed as a number: the stored type decides, not what the value looks
    // like.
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
    // Reading back after this has to come from the file, not from values held in memory.
    prefs.Reopen();
    EXPECT_EQ(PrefsStore::GetInt("coins"), 275);
    EXPECT_EQ(PrefsStore::GetString("PlayerCar"), "WORLD ROVER");
}

TEST(PrefsStore, ACorruptFileIsKeptAsideAndAFreshStoreStarts) {
    test::TempDir dir;
    std::string path = dir.file("prefs.db");
    {
        // The inner block closes the stream, so the junk is written out before the store opens the
        // same path.
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not a database, it is somebody's precious save";
    }
    Log::SetCapture(true);
    Log::ClearCapture();
    // Open returns the path the unreadable file was moved to. The assertion guards the
    // dereferences below.
    auto movedTo = PrefsStore::Open(path);
    ASSERT_TRUE(movedTo.has_value());
    EXPECT_TRUE(std::filesystem::exists(*movedTo));
    std::ifstream kept(*movedTo);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("precious"), std::string::npos);
    EXPECT_NE(Log::Captured().find(*movedTo), std::string::npos);
    PrefsStore::SetInt("fresh", 1);
    EXPECT_EQ(PrefsStore::GetInt("fresh"), 1);
    // This test opened the store by hand, so it closes it too, before the directory object goes
    // out of scope.
    PrefsStore::Close();
    Log::SetCapture(false);
}

TEST(PrefsArray, BoolsAreTrueOnlyForExactlyOne) {
    test::ScopedPrefs prefs;
    EXPECT_FALSE(PrefsArray::GetBool("flag"));
    EXPECT_TRUE(PrefsArray::GetBool("flag", true));
    // The default passed is true, so each false here comes from the stored number. A 2 is not
    // taken as true, and a stored 0 is not mistaken for a missing key.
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
    // An empty list is still the type byte, so it differs from empty text.
    EXPECT_EQ(PrefsArray::EncodeIntArray({}), "AQ==");
    EXPECT_FALSE(PrefsArray::DecodeIntArray("AwEAAAA="));  // wrong type code
    EXPECT_FALSE(PrefsArray::DecodeIntArray("AQEA"));      // not a whole int
}

TEST(PrefsArray, StringArrayFormatAndTheLengthRule) {
    test::ScopedPrefs prefs;
    // [3][2][1]["|"]["ab"]["c"]
    auto text = PrefsArray::EncodeStringArray({"ab", "c"});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "AwIBfGFiYw==");
    EXPECT_EQ(PrefsArray::DecodeStringArray(*text), (std::vector<std::string>{"ab", "c"}));

    // A length of 124 is the same byte as the "|" that ends the lengths, so a decoder that stopped
    // at the first such byte would misread this list. A bar as content and an empty string are
    // covered too.
    std::vector<std::string> withBars{std::string(124, 'x'), "|", ""};
    EXPECT_EQ(PrefsArray::DecodeStringArray(*PrefsArray::EncodeStringArray(withBars)), withBars);

    ASSERT_TRUE(PrefsArray::SetStringArray("friends", {"a", std::string(255, 'z')}));
    EXPECT_EQ(PrefsArray::GetStringArray("friends").size(), 2u);
    // Each length is stored in one byte, so 255 is the longest string and 256 fails the whole
    // list, the short "b" included.
    EXPECT_FALSE(PrefsArray::SetStringArray("friends", {"b", std::string(256, 'z')}));
    EXPECT_EQ(PrefsArray::GetStringArray("friends")[0], "a");  // nothing stored by the failed write
    EXPECT_TRUE(PrefsArray::GetStringArray("absent").empty());
}

// Repeats a whole piece, which may be several bytes long; std::string's count constructor can
// repeat only a single char.
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(PrefsArray, StringLengthsCountCharactersNotBytes) {
    test::ScopedPrefs prefs;
    // [3][1]["|"][0xD0 0x96]: one character of two bytes
    EXPECT_EQ(PrefsArray::EncodeStringArray({"Ж"}), "AwF80JY=");
    // The first name has 204 characters in 404 bytes, the second the full 255 in 510, and the last
    // 70 characters of four bytes each. Counted in bytes, all three would be over the limit.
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
    // The lengths 8 and 2 add up to the 10 bytes of the text, while it has only 6 characters, so
    // they make sense only as byte counts.
    EXPECT_EQ(PrefsArray::DecodeStringArray(Base64Encode(block)), (std::vector<std::string>{"Иван", "ok"}));
}

}  // namespace
}  // namespace crumple
