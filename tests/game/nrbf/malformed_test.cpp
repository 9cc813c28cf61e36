// Hostile and broken streams: every one gives an error that says what and where, and none
// crashes, loops, recurses deeply or allocates for what the input does not hold. Most cases
// are the default record's reference stream with a few bytes changed.
#include <gtest/gtest.h>

#include <random>

#include "game/nrbf/reader.h"
#include "tests/game/nrbf/nrbf_fixtures.h"

namespace crumple {
namespace {

using test::Bytes;
using test::Hex;
using test::ReadFixture;
using test::Replaced;

// Feeds broken NRBF streams to ReadSavedValues and checks that each is refused with a telling
// message, or, for a few inputs, still read. The table rows patch default.bin: Hex turns the
// patterns into bytes, Replaced swaps them in, and ErrorOf returns the reader's text for a
// substring match. The tests after the table cut fixtures short, change single bytes, or build
// streams by hand from Header and AppendInt32. The hand-built nested, huge and cyclic arrays are
// well formed, so their expected error concerns the root's type and not the structure.
struct Malformed {
    const char* name;
    std::string from;  // a byte pattern of default.bin (see test::Hex)
    std::string to;
    std::string message;  // a part of the error
    // How often the pattern must occur in the file. Replaced changes every occurrence and fails
    // the test on another count, so a row cannot quietly run on an unpatched stream.
    int occurrences = 1;
};

// A stream that reads as a record fails the test here without stopping it, and the caller still
// gets the error text. Tests that accept a record call ReadSavedValues directly instead.
std::string ErrorOf(const Bytes& bytes) {
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(bytes);
    EXPECT_FALSE(read.record) << "read as a record";
    return read.error;
}

// After the record type 07 come the object id 6, the array type 00, the rank 1 and the length 0x20
// = 32. The array rows alter one or more of these. TooManyItems gives two lengths of 2^31-1, each
// valid alone, whose product passes the item limit. ListItemsAreTwoDimensional uses 16 x 2, still
// 32 items, so the rest of the stream reads as before and only the shape is wrong.
const std::string kArray = "07 06 00 00 00 00 01 00 00 00 20 00 00 00";  // _items: one rank, 32 slots

// Integers are little-endian, so 63 00 00 00 is 99. String lengths carry 7 bits a byte, lowest
// first: ff ff ff ff 07 is 2^31-1, the largest accepted, and a last byte of 08 makes it 2^31. In
// the null rows the 30 cars fill items 0 to 29, and 0d 02 is a run of two nulls for items 30 and
// 31; 0e takes a four-byte count instead, which is how a run can overrun the array or be negative.
std::vector<Malformed> Cases() {
    // Rows that expect a type error must leave the stream readable up to its end. Money therefore
    // becomes an Int32, four bytes like a Single, and opened becomes a Byte, one byte like a
    // Boolean. Elsewhere an id is pointed at an object of the wrong kind: root 3 is a string, and
    // _items set to 5 is the list itself. A reference may come before its object, as the one at
    // byte 600 does for object 7 at byte 752, so a dangling one cannot be told from a valid one
    // when it is first met.
    return {
        // Stream structure.
        {"NoHeader", "00 01 00 00 00 ff ff ff ff", "05 01 00 00 00 ff ff ff ff",
         "at byte 0: the stream starts with ClassWithMembersAndTypes, not a SerializedStreamHeader"},
        {"OtherVersion", "ff ff ff ff 01 00 00 00 00 00 00 00", "ff ff ff ff 02 00 00 00 00 00 00 00",
         "format version 2.0 is not 1.0"},
        {"UnknownRecordType", "05 01 00 00 00 0b 'SavedValues'", "63 01 00 00 00 0b 'SavedValues'",
         "at byte 93: record type 99 cannot stand on its own here"},
        {"MethodCall", "05 01 00 00 00 0b 'SavedValues'", "15 01 00 00 00 0b 'SavedValues'",
         "MethodCall cannot stand on its own here"},
        {"ReferenceOnItsOwn", "05 01 00 00 00 0b 'SavedValues'", "09 01 00 00 00 0b 'SavedValues'",
         "MemberReference cannot stand on its own here"},
        {"BytesAfterTheEnd", "'Veyron' 00 0b", "'Veyron' 00 0b 00", "1 byte follows the end of the stream"},
        {"HeaderWhereAValueBelongs", "06 03 00 00 00 00 06 04", "00 06 04",
         "SerializedStreamHeader where a value was expected"},
        {"EndWhereAValueBelongs", "06 03 00 00 00 00 06 04", "0b 06 04", "MessageEnd where a value was expected"},
        // Lengths and counts larger than the input.
        {"HugeStringLength", "06 04 00 00 00 08 'home_usa'", "06 04 00 00 00 ff ff ff ff 07 'home_usa'",
         "(BinaryObjectString record starting at byte 322): truncated: 2147483647 more bytes needed"},
        {"StringLengthOver31Bits", "06 04 00 00 00 08 'home_usa'", "06 04 00 00 00 ff ff ff ff 08 'home_usa'",
         "at byte 327 (BinaryObjectString record starting at byte 322): string length does not fit in 31 bits"},
        {"HugeMemberCount", "0b 'SavedValues' 06 00 00 00", "0b 'SavedValues' ff ff ff 7f",
         "member count 2147483647 is more than the"},
        {"NegativeMemberCount", "0b 'SavedValues' 06 00 00 00", "0b 'SavedValues' ff ff ff ff",
         "member count is negative (-1)"},
        {"HugeRank", kArray, "07 06 00 00 00 00 ff ff ff 7f 20 00 00 00", "rank 2147483647 is more than the"},
        {"RankZero", kArray, "07 06 00 00 00 00 00 00 00 00 20 00 00 00", "an array of rank 0"},
        {"NegativeArrayLength", kArray, "07 06 00 00 00 00 01 00 00 00 ff ff ff ff", "array length is negative"},
        {"TooManyItems", kArray, "07 06 00 00 00 02 02 00 00 00 ff ff ff 7f ff ff ff 7f",
         "the array has more than 2^31-1 items"},
        {"UnknownArrayType", kArray, "07 06 00 00 00 09 01 00 00 00 20 00 00 00", "array type 9 is unknown"},
        {"HugePrimitiveArray", kArray + " 04 14 'SavedValues+SavedCar' 02 00 00 00", "0f 06 00 00 00 ff ff ff 7f 08",
         "an array of 2147483647 Int32 values is longer than the"},
        {"NullRunOverrunsTheArray", "0d 02 05 07 00 00 00", "0e ff ff ff 7f 05 07 00 00 00",
         "a run of 2147483647 nulls at item 30 overruns the array of 32"},
        {"NegativeNullRun", "0d 02 05 07 00 00 00", "0e ff ff ff ff 05 07 00 00 00", "null count is negative"},
        {"ZeroNullRun", "0d 02 05 07 00 00 00", "0d 00 05 07 00 00 00", "a run of zero nulls"},
        {"NullRunOutsideAnArray", "06 03 00 00 00 00 06 04", "0d 02 06 04", "a null run outside an array"},
        // Types and ids that do not fit together.
        {"UnknownMemberType", "01 01 00 00 00 03 0b", "01 01 00 00 00 09 0b",
         "member type 9 of \"savedCars\" is unknown"},
        {"NullIsNoPrimitiveType", "03 0b 0b 0b 81 01", "03 11 0b 0b 81 01", "Null is not a primitive value type"},
        {"UndefinedLibrary", "5d 5d 02 00 00 00 06 03", "5d 5d 03 00 00 00 06 03",
         "library 3 is not defined earlier in the stream"},
        {"LibraryDefinedTwice", "0c 02 00 00 00 46", "0c 02 00 00 00 01 'x' 0c 02 00 00 00 46",
         "library 2 is defined twice"},
        {"UndefinedClassMetadata", "01 08 00 00 00 07 00 00 00", "01 08 00 00 00 63 00 00 00",
         "class metadata 99 is not defined earlier in the stream"},
        {"ObjectIdUsedTwice", "01 08 00 00 00 07 00 00 00", "01 07 00 00 00 07 00 00 00",
         "at byte 811: object id 7 is already used by the object at byte 752"},
        {"DanglingReference", "09 07 00 00 00 09 08", "09 63 00 00 00 09 08",
         "at byte 600: a reference to object 99, which the stream does not define"},
        {"RootNotInTheStream", "00 01 00 00 00 ff ff ff ff", "00 63 00 00 00 ff ff ff ff",
         "the root object 99 is not in the stream"},
        // A well-formed graph that is not a saved record.
        {"RootOfAnotherClass", "0b 'SavedValues' 06", "0b 'SavedValuez' 06",
         "the root object is an object of class SavedValuez (object 1 at byte 93), not a SavedValues"},
        {"RootIsAString", "00 01 00 00 00 ff", "00 03 00 00 00 ff", "the root object is a string"},
        {"MoneyIsAnInt32", "03 0b 0b 0b 81 01", "03 08 0b 0b 81 01",
         "SavedValues.Money should be a Single value, but is an Int32 value (in the ClassWithMembersAndTypes "
         "record at byte 93)"},
        {"NameIsTheCarList", "06 03 00 00 00 00 06 04", "09 05 00 00 00 06 04",
         "SavedValues.PlayerName should be a string, but is an object of class System.Collections.Generic.List`1"},
        {"NameIsTheRecordItself", "06 03 00 00 00 00 06 04", "09 01 00 00 00 06 04",
         "SavedValues.PlayerName should be a string, but is an object of class SavedValues (object 1"},
        {"TwoMembersOfOneName", "0a 'TotalMoney'", "05 'Money'", "SavedValues has two members named \"Money\""},
        {"ListOfAnotherType", "'SavedValues+SavedCar, '", "'SavedValues+SavedCat, '",
         "SavedValues.savedCars should be a list of SavedValues+SavedCar, but is an object of class", 2},
        {"ListWithoutSize", "05 '_size'", "05 '_sizz'", "is a list without its \"_items\" and \"_size\" members"},
        {"ListItemsAreTheListItself", "09 06 00 00 00 1e 00 00 00", "09 05 00 00 00 1e 00 00 00",
         "SavedValues.savedCars._items should be an array of objects, but is an object of class "
         "System.Collections.Generic.List`1"},
        {"ListItemsAreTwoDimensional", kArray, "07 06 00 00 00 02 02 00 00 00 10 00 00 00 02 00 00 00",
         "SavedValues.savedCars._items should be an array of objects, but is an array"},
        {"ListSizeBeyondItsItems", "1e 00 00 00 1e 00 00 00 07", "21 00 00 00 1e 00 00 00 07",
         "holds 32 items, fewer than the list size 33"},
        {"NegativeListSize", "1e 00 00 00 1e 00 00 00 07", "ff ff ff ff 1e 00 00 00 07",
         "SavedValues.savedCars._size is negative (-1)"},
        {"ListSizeIsASingle", "02 00 00 00 08 08 09 06", "02 00 00 00 0b 08 09 06",
         "SavedValues.savedCars._size should be an Int32 value, but is a Single value"},
        {"CarIsTheRecord", "09 07 00 00 00 09 08", "09 01 00 00 00 09 08",
         "SavedValues.savedCars[0] should be a SavedValues+SavedCar, but is an object of class SavedValues"},
        {"CarOpenedIsAByte", "01 00 01 02 00 00 00 06", "01 00 02 02 00 00 00 06",
         "SavedValues.savedCars[0].opened should be a Boolean value, but is a Byte value"},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Malformed. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Malformed& c, std::ostream* out) { *out << c.name; }

class MalformedStream : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedStream, IsRejectedWithWhatAndWhere) {
    const Malformed& c = GetParam();
    Bytes bytes = Replaced(ReadFixture("default.bin"), Hex(c.from), Hex(c.to), c.occurrences);
    // The message is matched as a part of the error, so rows can leave out offsets or wording they
    // don't care about. The streamed ErrorOf runs only when the check fails.
    EXPECT_NE(ErrorOf(bytes).find(c.message), std::string::npos) << ErrorOf(bytes);
}

// The row's name becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(DefaultRecordVariants, MalformedStream, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

TEST(MalformedStreams, EveryTruncationIsAnErrorNamingTheRecordAndOffset) {
    for (const char* fixture : {"default.bin", "later_version.bin", "null_entries.bin"}) {
        Bytes whole = ReadFixture(fixture);
        // Starts with the empty input and stops one byte short of the whole file, since the
        // complete stream is valid.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            std::string error = ErrorOf(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            ASSERT_NE(error.find("at byte "), std::string::npos) << fixture << " cut at " << length << ": " << error;
        }
    }
}

TEST(MalformedStreams, TruncationMessageGivesTheOffsetAndTheRecord) {
    Bytes whole = ReadFixture("default.bin");
    // The input holds bytes 0 to 99. The class record at 93 spends one byte on its type, four on
    // its id and one on the name length, so the 11 letters of SavedValues begin at 99, where a
    // single byte is left.
    EXPECT_EQ(ErrorOf(Bytes(whole.begin(), whole.begin() + 100)),
              "at byte 99 (ClassWithMembersAndTypes record starting at byte 93): truncated: 11 more bytes needed, "
              "1 left");
}

// Every byte set to a few telling values: the reader either reads a record or explains.
TEST(MalformedStreams, SingleByteChangesNeverCrash) {
    for (const char* fixture : {"three_cars.bin"}) {
        Bytes original = ReadFixture(fixture);
        for (std::size_t i = 0; i < original.size(); ++i) {
            // The fixed values hit the edges of signed bytes and the top bit that makes a string
            // length continue. Flipping one bit with ^ 0x04 gives a near neighbour that always
            // differs from the original, which the fixed values may not.
            for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x01}, std::uint8_t{0x7f}, std::uint8_t{0x80},
                                       std::uint8_t{0xff}, static_cast<std::uint8_t>(original[i] ^ 0x04)}) {
                Bytes bytes = original;
                bytes[i] = value;
                nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(bytes);
                // Some changes leave a readable record, for example one inside a number, so both
                // outcomes pass. The one refused is no record and no explanation.
                ASSERT_TRUE(read.record || !read.error.empty()) << fixture << " byte " << i;
            }
        }
    }
}

// The 17 bytes before the first record: type 00, root id 1, header id -1, version 1.0. Streams
// built on it must give their outermost object id 1 for the root to be found.
Bytes Header() { return Hex("00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00"); }

void AppendInt32(Bytes& bytes, std::int32_t value) {
    // Lowest byte first, so 0x7fffffff becomes ff ff ff 7f. The cast to unsigned keeps the shift
    // free of sign extension for negative values.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

TEST(MalformedStreams, DeeplyNestedObjectsAreReadWithoutRecursion) {
    Bytes bytes = Header();
    constexpr int kDepth = 100000;
    // Ids run from 1 so that the outermost array is the root and none repeats, as a repeated id is
    // an error of its own. One call per level would go 100000 calls deep and could exhaust the
    // stack.
    for (int id = 1; id <= kDepth; ++id) {
        bytes.push_back(0x10);  // ArraySingleObject holding the next one in place
        AppendInt32(bytes, id);
        AppendInt32(bytes, 1);
    }
    // This null fills the only slot of the innermost array, which completes every array around it
    // at once.
    bytes.push_back(0x0a);  // the innermost holds a null
    bytes.push_back(0x0b);
    EXPECT_NE(ErrorOf(bytes).find("the root object is an array"), std::string::npos);
}

TEST(MalformedStreams, AnArrayOfTwoBillionNullsTakesNoMemory) {
    Bytes bytes = Header();
    bytes.push_back(0x10);
    AppendInt32(bytes, 1);
    AppendInt32(bytes, 0x7fffffff);
    bytes.push_back(0x0e);
    // The run is exactly as long as the array, so the whole stream is valid in 32 bytes. Unlike
    // the Int32 array in the table, whose items would have to be in the input, this length cannot
    // be refused as too large. Storing even one byte per slot would take 2 GB.
    AppendInt32(bytes, 0x7fffffff);
    bytes.push_back(0x0b);
    EXPECT_NE(ErrorOf(bytes).find("the root object is an array"), std::string::npos);
}

TEST(MalformedStreams, ReferencesInACycleAreNotFollowed) {
    // Two arrays holding each other, the root being the first.
    Bytes bytes = Header();
    bytes.push_back(0x10);
    AppendInt32(bytes, 1);
    AppendInt32(bytes, 1);
    bytes.push_back(0x10);
    AppendInt32(bytes, 2);
    AppendInt32(bytes, 1);
    // The second array sits inside the first and refers back to it, while the first is still
    // incomplete. A reader that followed references while reading or checking could go round for
    // ever.
    bytes.push_back(0x09);
    AppendInt32(bytes, 1);
    bytes.push_back(0x0b);
    EXPECT_NE(ErrorOf(bytes).find("the root object is an array"), std::string::npos);
}

TEST(MalformedStreams, RandomBytesAreRejected) {
    // The fixed seed makes mt19937 give the same bytes on each run, so a failing round can be
    // repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = Header();
        // Lengths run from 0 to 255. At 0 only the header is left, which must be refused as well.
        // The valid header lets the random bytes reach the record parsing behind it.
        std::size_t length = random() % 256;
        for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<std::uint8_t>(random()));
        EXPECT_FALSE(ErrorOf(bytes).empty());
    }
}

TEST(MalformedStreams, InvalidUtf8InTextsReadsAsReplacementCharacters) {
    // The length byte grows from 00 to 05 to match the inserted text. In it c3 announces a second
    // byte, but 28 is a plain '(', so c3 alone is replaced and the bracket is kept. The closing e2
    // 82 is the start of a three-byte character cut off by the end of the string, and the two
    // bytes together give one replacement character.
    Bytes bytes = Replaced(ReadFixture("default.bin"), Hex("06 03 00 00 00 00 06 04"),
                           Hex("06 03 00 00 00 05 41 c3 28 e2 82 06 04"));
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(bytes);
    // Bad text alone does not reject a stream. The check has to be an ASSERT because the next line
    // dereferences the record.
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->PlayerName, "A\xEF\xBF\xBD(\xEF\xBF\xBD");
}

}  // namespace
}  // namespace crumple
