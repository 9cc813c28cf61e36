/*
 * Checks what a saved record holds when new, what copying and assigning it do to its car list, and
 * what makes two records equal. The cars are held through pointers, so the tests compare names to
 * check contents and pointers to check sharing. The rule behind the copy tests has two branches: a
 * source with cars shares its entries, and a source with none gives the target a garage of its
 * own.
 */
#include "game/progression/saved_values.h"

#include <gtest/gtest.h>

#include "game/progression/game_constants.h"

namespace crumple {
namespace {

std::vector<std::string> Names(const SavedValues& r) {
    std::vector<std::string> names;
    for (const auto& car : r.savedCars) names.push_back(car->name);
    return names;
}

std::vector<std::string> GarageNames() {
    std::vector<std::string> names;
    for (const auto& car : GameConstants::Cars) names.push_back(car.carName);
    return names;
}

std::vector<std::string> OpenedNames(const SavedValues& r) {
    std::vector<std::string> names;
    for (const auto& car : r.savedCars) {
        if (car->opened) names.push_back(car->name);
    }
    return names;
}

TEST(SavedValues, ANewRecordHasTheWholeGarageClosed) {
    SavedValues r;
    EXPECT_EQ(r.PlayerName, "");
    EXPECT_EQ(r.PlayerHome, "home_usa");
    EXPECT_EQ(r.Money, 0.0f);
    EXPECT_EQ(r.TotalMoney, 0.0f);
    EXPECT_EQ(r.TotalExp, 0.0f);
    EXPECT_EQ(Names(r), GarageNames());
    EXPECT_TRUE(OpenedNames(r).empty());
}

TEST(SavedValues, CopyOfARecordWithoutCarsGetsAGarageWithTheDefaultCarOpened) {
    SavedValues empty;
    empty.PlayerName = "Ace";
    empty.PlayerHome = "home_br";
    empty.Money = 12.5f;
    empty.TotalMoney = 99.25f;
    empty.TotalExp = 7.0f;
    // A new record already lists the garage, so the list has to be emptied to reach the branch
    // that builds one.
    empty.savedCars.clear();

    SavedValues copy(empty);
    EXPECT_EQ(copy.PlayerName, "Ace");
    EXPECT_EQ(copy.PlayerHome, "home_br");
    EXPECT_EQ(copy.Money, 12.5f);
    EXPECT_EQ(copy.TotalMoney, 99.25f);
    EXPECT_EQ(copy.TotalExp, 7.0f);
    EXPECT_EQ(Names(copy), GarageNames());
    EXPECT_EQ(OpenedNames(copy), std::vector<std::string>{"L04"});
    EXPECT_TRUE(empty.savedCars.empty()) << "the source keeps its own list";
}

TEST(SavedValues, CopySharesTheEntriesInTheirOrder) {
    SavedValues source;
    source.savedCars[5]->opened = true;
    // The swap takes the list out of catalogue order, so a copy rebuilt from the constants would
    // fail. Entry 5 stays put, which is why U4x4 is the one opened name.
    std::swap(source.savedCars[0], source.savedCars[29]);

    SavedValues copy(source);
    ASSERT_EQ(copy.savedCars.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) EXPECT_EQ(copy.savedCars[i], source.savedCars[i]) << i;
    EXPECT_EQ(OpenedNames(copy), std::vector<std::string>{"U4x4"});

    copy.savedCars[1]->opened = true;  // the same object, seen through both records
    EXPECT_TRUE(source.savedCars[1]->opened);
}

TEST(SavedValues, CopyOfAShortListKeepsJustThoseEntries) {
    SavedValues source;
    source.savedCars.resize(1);
    EXPECT_EQ(Names(SavedValues(source)), std::vector<std::string>{"L04"});
}

TEST(SavedValues, AssignmentFollowsTheCopyRules) {
    SavedValues target;
    target.PlayerName = "old";
    SavedValues empty;
    empty.PlayerName = "new";
    empty.savedCars.clear();

    // The target had a full garage with nothing opened, so an opened L04 can only come from the
    // assignment.
    target = empty;
    EXPECT_EQ(target.PlayerName, "new");
    EXPECT_EQ(OpenedNames(target), std::vector<std::string>{"L04"});

    SavedValues shared;
    target = shared;
    EXPECT_EQ(target.savedCars[3], shared.savedCars[3]);
}

TEST(SavedValues, EqualityComparesValuesNotEntryObjects) {
    SavedValues a, b;
    EXPECT_EQ(a, b);
    b.savedCars[2]->opened = true;
    EXPECT_NE(a, b);
    a.savedCars[2]->opened = true;
    a.Money = b.Money = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(a, b) << "the same NaN bits are equal";
    // Negation flips just the sign bit: still NaN, but different bits.
    b.Money = -b.Money;
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace crumple
