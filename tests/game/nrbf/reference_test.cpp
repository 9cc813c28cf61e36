// The reference streams written by the platform's BinaryFormatter, both ways: each loads with
// every field right, and the canonical ones come out of our writer byte for byte.
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "game/nrbf/reader.h"
#include "game/nrbf/writer.h"
#include "game/progression/game_constants.h"
#include "game/progression/saved_values.h"
#include "tests/game/nrbf/nrbf_fixtures.h"

namespace crumple {
namespace {

using test::Bytes;
using test::ReadFixture;

// The records of tests/fixtures/nrbf/make_reference.cs, built the same way.
SavedValues Record(std::string name, std::string home, float money, float total, float exp) {
    SavedValues r;
    r.PlayerName = std::move(name);
    r.PlayerHome = std::move(home);
    r.Money = money;
    r.TotalMoney = total;
    r.TotalExp = exp;
    // A default-built SavedValues already holds cars, so they are removed here; otherwise AddCar
    // would append behind them and the lists built below would be too long.
    r.savedCars.clear();
    return r;
}

// Makes a new object on each call, even for a name already in the list. A test that needs one car
// in two places pushes the existing pointer again instead, as shared_entries.bin does.
void AddCar(SavedValues& r, std::string name, bool opened) {
    r.savedCars.push_back(std::make_shared<SavedValues::SavedCar>(std::move(name), opened));
}

// Fills the list with the whole car table in its order and passes the table index to opened. The
// 30 is the size of GameConstants::Cars, which the CarList test pins; a longer loop would index
// past its end.
SavedValues Garage(std::string name, std::string home, float money, float total, float exp,
                   const std::function<bool(int)>& opened) {
    SavedValues r = Record(std::move(name), std::move(home), money, total, exp);
    for (int i = 0; i < 30; ++i) AddCar(r, GameConstants::Cars[i].carName, opened(i));
    return r;
}

// Appends the first count cars of the table to whatever the record already holds, so callers pass
// one from Record, whose list is empty. count may not exceed the 30 cars in the table.
SavedValues FirstCars(SavedValues r, int count, const std::function<bool(int)>& opened) {
    for (int i = 0; i < count; ++i) AddCar(r, GameConstants::Cars[i].carName, opened(i));
    return r;
}

SavedValues Numbered(int count) {
    SavedValues r = Record("", "home_usa", 1000.0f, 5000.0f, 250.0f);
    for (int i = 0; i < count; ++i) {
        std::string name = std::to_string(i);
        // Pads the index to four digits: 7 gives car_0007 and 299 gives car_0299. count must not
        // exceed 10000, because with five digits 4 - name.size() wraps around as an unsigned value
        // and the string constructor throws.
        AddCar(r, "car_" + std::string(4 - name.size(), '0') + name, i % 3 == 0);
    }
    return r;
}

auto None = [](int) { return false; };

struct Reference {
    const char* file;
    // Built on demand, so each test gets its own car objects and none are shared through the
    // parameter table.
    std::function<SavedValues()> expected;
    bool canonical;  // our writer gives the same bytes
};

std::vector<Reference> References() {
    return {
        {"default.bin", [] { return SavedValues(); }, true},
        {"progress.bin",
         [] {
             return Garage("Гонщик 4821", "home_usa", 12345.67f, 98765.4f, 4321.5f,
                           [](int i) { return i == 0 || i == 3 || i == 20 || i == 29; });
         },
         true},
        {"empty_list.bin", [] { return Record("Ace", "home_usa", 1, 2, 3); }, true},
        {"three_cars.bin",
         [] { return FirstCars(Record("Три", "home_usa", 0.1f, 0.2f, 0.3f), 3, [](int i) { return i == 1; }); },
         true},
        {"five_cars.bin",
         [] { return FirstCars(Record("Five", "home_usa", 500, 500, 50), 5, [](int i) { return i % 2 == 0; }); },
         true},
        {"repeated_strings.bin",
         [] {
             // "home_usa" serves as player name, home and a car name, and "L04" already stands
             // first in the car table, so the writer meets repeated texts that it has to write
             // once and then refer to.
             SavedValues r = Garage("home_usa", "home_usa", 7, 7, 7, [](int) { return true; });
             AddCar(r, "home_usa", false);
             AddCar(r, "L04", false);
             return r;
         },
         true},
        {"shared_entries.bin",
         [] {
             SavedValues r = FirstCars(Record("L06", "home_usa", 5, 6, 7), 3, [](int i) { return i == 2; });
             // Entries 0, 3 and 4 become the same object, while Golf is a separate one: six items,
             // four distinct cars.
             r.savedCars.push_back(r.savedCars[0]);
             r.savedCars.push_back(r.savedCars[0]);
             AddCar(r, "Golf", true);
             return r;
         },
         true},
        {"nan_and_infinity.bin",
         [] {
             // The bit patterns are a NaN, negative infinity and negative zero. The NaN passes
             // EXPECT_EQ only if the record's equality does not rest on a plain float ==. A plain
             // == could not tell -0 from 0 either, but the byte comparison of a canonical stream
             // does.
             return Garage("", "", std::bit_cast<float>(0x7FC00000u), std::bit_cast<float>(0xFF800000u),
                           std::bit_cast<float>(0x80000000u), [](int i) { return i == 1; });
         },
         true},
        {"subnormal_floats.bin",
         [] {
             return Garage("x", "home_usa", std::bit_cast<float>(1u), std::bit_cast<float>(0x7F7FFFFFu), -0.5f,
                           None);
         },
         true},
        {"long_name.bin",
         [] { return Garage(std::string(200, 'n') + "ё", "home_usa", 1, 1, 1, [](int i) { return i < 2; }); },
         true},
        {"list_of_300.bin", [] { return Numbered(300); }, true},
        {"list_of_600.bin", [] { return Numbered(600); }, true},
        // Null texts read as empty ones, so our writer gives "" where these have null.
        {"null_name.bin", [] { return Garage("", "home_usa", 10, 10, 10, [](int i) { return i == 0; }); }, false},
        {"null_strings.bin", [] { return Garage("", "", 0, 0, 0, None); }, false},
        // A null list reads as no cars; ours is an empty list.
        {"null_list.bin", [] { return Record("NoCars", "home_usa", 3, 3, 3); }, false},
        // Null entries are left out; a null car name reads as empty.
        {"null_entries.bin",
         [] {
             SavedValues r = Record("Holes", "home_usa", 0, 0, 0);
             AddCar(r, "L04", true);
             AddCar(r, "", true);
             AddCar(r, "L08", false);
             return r;
         },
         false},
        // Equal texts that are separate string objects there; ours writes each text once.
        {"distinct_equal_strings.bin", [] { return Garage("L04", "home_usa", 0, 0, 0, None); }, false},
        // A list made with room for 30 and one removed: capacity 30, version 31.
        {"presized_list.bin",
         [] { return FirstCars(Record("Sized", "home_usa", 0, 0, 0), 29, [](int i) { return i == 0; }); },
         false},
        // Another assembly version, members reordered, TotalExp missing, many extra members.
        {"later_version.bin",
         [] {
             // The final 0 is the TotalExp a record must have when the stream lacks that member.
             // Entry 3 repeats entry 0, which AnEntryReferencedTwiceIsOneSharedEntry relies on.
             SavedValues r = FirstCars(Record("Später", "home_ge", 250.5f, 9000, 0), 3,
                                       [](int i) { return i != 1; });
             r.savedCars.push_back(r.savedCars[0]);
             return r;
         },
         false},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Reference. Failure messages then name the fixture file instead of dumping the bytes of the
// struct.
void PrintTo(const Reference& r, std::ostream* out) { *out << r.file; }

class ReferenceStream : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceStream, LoadsWithEveryField) {
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(ReadFixture(GetParam().file));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, GetParam().expected());
}

TEST_P(ReferenceStream, WritingWhatWasReadGivesTheSameRecord) {
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(ReadFixture(GetParam().file));
    ASSERT_TRUE(read.record) << read.error;
    Bytes ours = nrbf::WriteSavedValues(*read.record);
    nrbf::SavedValuesReadResult again = nrbf::ReadSavedValues(ours);
    ASSERT_TRUE(again.record) << again.error;
    EXPECT_EQ(*again.record, *read.record);
    // The flag is checked in both directions: a canonical file must come back byte for byte and
    // any other must differ, so an entry marked wrongly fails either way.
    if (GetParam().canonical) {
        EXPECT_EQ(ours, ReadFixture(GetParam().file));
    } else {
        EXPECT_NE(ours, ReadFixture(GetParam().file)) << "now canonical: mark it so";
    }
}

// A suite of its own, because a parameterized test runs for every value its suite is instantiated
// with and this one gets only the canonical files. It starts from the hand-built record, so a
// reading mistake that writing happens to undo cannot hide here.
class CanonicalStream : public ReferenceStream {};

TEST_P(CanonicalStream, IsWhatOurWriterWritesForTheRecord) {
    EXPECT_EQ(nrbf::WriteSavedValues(GetParam().expected()), ReadFixture(GetParam().file));
}

// Test names cannot hold a dot, so the extension goes, and the underscores with it:
// later_version.bin becomes laterversion. The results must stay unique within a suite, so two
// files may not differ only in underscores.
std::string FixtureName(const testing::TestParamInfo<Reference>& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    std::erase(name, '_');
    return name;
}

std::vector<Reference> CanonicalReferences() {
    std::vector<Reference> canonical;
    for (const Reference& r : References()) {
        if (r.canonical) canonical.push_back(r);
    }
    return canonical;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReferenceStream, testing::ValuesIn(References()), FixtureName);
INSTANTIATE_TEST_SUITE_P(Fixtures, CanonicalStream, testing::ValuesIn(CanonicalReferences()), FixtureName);

// Hand-built: classes described without member types (ClassWithMembers,
// SystemClassWithMembers), values as MemberPrimitiveTyped, the items as an object array.
TEST(ReferenceStreams, AStreamWithoutMemberTypesLoads) {
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(ReadFixture("untyped_members.bin"));
    ASSERT_TRUE(read.record) << read.error;
    SavedValues expected = Record("Ace", "home_usa", 1.5f, 2.5f, 3.5f);
    AddCar(expected, "L04", true);
    EXPECT_EQ(*read.record, expected);
}

TEST(ReferenceStreams, AnEntryReferencedTwiceIsOneSharedEntry) {
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(ReadFixture("later_version.bin"));
    ASSERT_TRUE(read.record) << read.error;
    ASSERT_EQ(read.record->savedCars.size(), 4u);
    // savedCars holds shared pointers, so these two lines compare identity and not content:
    // entries 0 and 3 are one object, 0 and 1 are two. The size check before them keeps the
    // indexing in range.
    EXPECT_EQ(read.record->savedCars[0], read.record->savedCars[3]);
    EXPECT_NE(read.record->savedCars[0], read.record->savedCars[1]);
}

TEST(ReferenceStreams, ASharedEntryIsWrittenOnceAndReferenced) {
    SavedValues r = FirstCars(Record("", "home_usa", 0, 0, 0), 2, None);
    r.savedCars.push_back(r.savedCars[0]);
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(nrbf::WriteSavedValues(r));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(read.record->savedCars[0], read.record->savedCars[2]);
}

TEST(ReferenceStreams, EmptyEntriesInOurRecordAreWrittenAsNullItemsAndLeftOutOnReading) {
    SavedValues r = FirstCars(Record("", "home_usa", 0, 0, 0), 3, None);
    // The list becomes car 0, null, car 1, car 2. Reading must drop the null and keep the order of
    // the three cars.
    r.savedCars.insert(r.savedCars.begin() + 1, nullptr);
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(nrbf::WriteSavedValues(r));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, FirstCars(Record("", "home_usa", 0, 0, 0), 3, None));
}

}  // namespace
}  // namespace crumple
