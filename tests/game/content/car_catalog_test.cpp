/*
 * Checks the car list and the paint set the game ships with, and that faulty versions of either
 * are refused with a message that leads to the mistake. The shipped cars are compared with the
 * limits and the order in GameConstants. For faults, one value in a copy of cars.json is replaced
 * and read through CarCatalog::FromRecords, while paint sets are written whole into a new data
 * root for PaintData::LoadAll. Either way the AssetError must name the file and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/content/car_catalog.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/paint_data.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

using K = GameConstants;
using CarCatalogTest = CarsTest;

TEST_F(CarCatalogTest, ListsTheGameCarsInOrderWithinTheFullScales) {
    const auto& cars = CarCatalog::All();
    // This has to stop the test on a mismatch, because the loop uses the same index for both
    // lists.
    ASSERT_EQ(cars.size(), K::Cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const CarEntry& c = cars[i];
        // Adds the car's name to any failure in this round of the loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, K::Cars[i].carName);
        EXPECT_GT(c.engine, 0);
        EXPECT_LE(c.engine, K::MaximumEngineValue);
        EXPECT_LE(c.nitro, K::MaximumNitroValue);
        EXPECT_LE(c.control, K::MaximumControlValue);
        EXPECT_LE(c.durability, K::MaximumDurabilityValue);
        // Rims are numbered from 1, so the count itself is a valid id; paints start at 0, so
        // theirs must stay below the count.
        EXPECT_GE(c.defaultRimsId, 1);
        EXPECT_LE(c.defaultRimsId, K::TotalRimsCount);
        EXPECT_LT(c.defaultPaintId, K::TotalPaintColorsCount);
        if (i > 0) {
            // Two cars may share a required level but never a price, hence the strict comparison
            // here only.
            EXPECT_GT(c.price, cars[i - 1].price) << "prices rise along the list";
            EXPECT_GE(c.levelRequired, cars[i - 1].levelRequired);
        }
    }
    EXPECT_EQ(cars.front().name, "L04");
    EXPECT_EQ(cars.back().engine, K::MaximumEngineValue);  // the Veyron tops every scale
    EXPECT_EQ(cars.back().nitro, K::MaximumNitroValue);
    EXPECT_EQ(cars.back().control, K::MaximumControlValue);
    // The first-car screen sells L06 for money to a player holding 10000.01.
    EXPECT_LE(CarCatalog::Find("L06")->price, 10000);
}

// One fault: the field to change, the text to put there and the part of the message that explains
// the refusal.
struct BrokenCar {
    const char* field;
    const char* value;  // JSON text put in place of the field's value
    const char* why;
};

class BrokenCarFile : public CarsTest, public ::testing::WithParamInterface<BrokenCar> {};

// Edits the shipped file as text, so everything but the one value is data known to load. The
// message must then name the copy's path, the record and the field.
TEST_P(BrokenCarFile, NamesFileRecordAndField) {
    TempDir dir;
    std::string file = dir.file("cars.json");
    {
        std::ifstream in(std::string(CRUMPLE_SOURCE_DIR) + "/data/cars.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // Break the second record ("L06").
        std::size_t record = text.find("\"name\": \"L06\"");
        // The key is matched with its quotes, colon and one space, so cars.json has to keep that
        // spacing.
        std::string key = std::string("\"") + GetParam().field + "\": ";
        // Searching from the record's name skips the first car's field of the same name. It also
        // means a field must come after the name in its record to be found there.
        std::size_t at = text.find(key, record) + key.size();
        // A plain value ends at the next comma or closing brace: in "engine": 120, only the 120 is
        // replaced.
        std::size_t end = text.find_first_of(",}", at);
        // The size is a list with commas inside, so its end is just past the closing bracket
        // instead.
        if (std::string(GetParam().field) == "size") end = text.find(']', at) + 1;
        text.replace(at, end - at, GetParam().value);
        std::ofstream(file) << text;
    }
    try {
        CarCatalog::FromRecords(Assets::ReadRecordFile(file));
        FAIL() << "accepted";
    } catch (const AssetError& e) {
        std::string message = e.what();
        // Records count from 0, which makes L06, the second car, record 1.
        EXPECT_NE(message.find(file + ", record 1 ("), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("field \"") + GetParam().field + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().why), std::string::npos) << message;
    }
}

// The range rows sit just past a limit, such as 261 for 260 and 45 for 44. L08 is refused for its
// place in the list, Tractor for not being in it at all. 4294967297 is 2^32 + 1 and would wrap to
// a harmless 1 in 32 bits; 1e308 fits a double but not a float.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenCarFile,
                         ::testing::Values(BrokenCar{"engine", "261", "outside 1 to 260"},
                                           BrokenCar{"control", "0", "outside 1 to 40"},
                                           BrokenCar{"price", "\"cheap\"", "expected a number"},
                                           BrokenCar{"bodyStyle", "\"boat\"", "not a known body style"},
                                           BrokenCar{"defaultRimsId", "45", "outside 1 to 44"},
                                           BrokenCar{"name", "\"L08\"", "where the game's list has \"L06\""},
                                           BrokenCar{"name", "\"Tractor\"", "not one of the game's cars"},
                                           BrokenCar{"size", "[1.6, 1.4]", "expected [x, y, z]"},
                                           BrokenCar{"driveWheels", "\"middle\"", "not front, rear or all"},
                                           // Numbers the field's type cannot hold are not wrapped or rounded.
                                           BrokenCar{"levelRequired", "4294967297", "from -2147483648 to 2147483647, found 4294967297"},
                                           BrokenCar{"price", "1e308", "expected a number from -3.4e38 to 3.4e38, found 1e+308"}));

// As many different ids as paints, with 0 the lowest and the count less one the highest, leaves no
// room for a gap or a repeat.
TEST_F(CarCatalogTest, PaintsCoverEveryIdOnce) {
    std::vector<PaintData> paints = PaintData::LoadAll();
    ASSERT_EQ(static_cast<int>(paints.size()), K::TotalPaintColorsCount);
    std::set<int> ids;
    for (const PaintData& p : paints) ids.insert(p.id);
    EXPECT_EQ(ids.size(), paints.size());
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), K::TotalPaintColorsCount - 1);
    // Looks the colour up by id and compares it with the entry at that position, so paint 24 must
    // also stand at index 24.
    EXPECT_EQ(PaintData::GetPaintColorById(24), paints[24].color);
    // An id that no paint has gives an empty optional, not a substitute colour.
    EXPECT_FALSE(PaintData::GetPaintColorById(36).has_value());
}

// Paint sets that break what the garage and the cars rely on.
TEST_F(CarCatalogTest, BrokenPaintSetsAreRefused) {
    // A valid paint with id 0, put first in the rows that test a second record, so that only the
    // second can be at fault.
    const std::string good = R"({"id": 0, "color": [1, 0, 0], "price": 100})";
    struct Case {
        std::string records;
        const char* why;
    };
    // The rows hold what goes between the list's brackets, so the empty one makes a valid file
    // with no paints.
    const Case cases[] = {
        {"", "needs at least one paint"},
        {R"({"id": 1, "color": [1, 0, 0]})", "no paint has id 0"},
        {good + "," + good, "record 1 (0): field \"id\": 0 is taken by an earlier paint"},
        {good + R"(, {"id": 1, "color": [1, 0, 0], "price": -1})", "record 1 (1): field \"price\": -1 is outside 0 to 100000000"},
        {good + R"(, {"id": 1, "color": [1, 2, 0]})", "record 1 (1): field \"color\": each part must be from 0 to 1, found 2"},
        {good + R"(, {"id": -3, "color": [1, 0, 0]})", "field \"id\": -3 is below 0"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "TuningData");
        std::ofstream(dir.file("TuningData/PaintData.json")) << "[" << c.records << "]";
        // Without this, paints loaded for an earlier row could be served again in place of the
        // file just written.
        Assets::Clear();
        Assets::SetDataRoot(dir.path().string());
        try {
            PaintData::LoadAll();
            ADD_FAILURE() << "accepted: " << c.records;
        } catch (const AssetError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("PaintData.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace crumple::test
