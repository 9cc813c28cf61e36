/*
 * Turns the "cars" records into checked CarEntry values and keeps the list for later lookups.
 * FromRecord checks one record field by field, FromRecords then holds the list against the game's
 * own car order, and All caches the outcome for Find. Any fault throws an AssetError, so callers
 * get a full list or none.
 */
#include "game/content/car_catalog.h"

#include <algorithm>
#include <optional>

#include "game/progression/game_constants.h"

namespace crumple {
namespace {

using K = GameConstants;

// Marked noreturn so that ParseDrive may end in a call to it without returning a value.
[[noreturn]] void Reject(const Record& r, std::string_view field, const std::string& why) {
    throw AssetError(r.where() + ": field \"" + std::string(field) + "\": " + why);
}

std::string Range(float lo, float hi) {
    auto text = [](float v) {
        std::string s = std::to_string(v);
        // Trims the padding of to_string: "1.500000" becomes "1.5", and "100.000000" stops at the
        // point, which the next line drops.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return text(lo) + " to " + text(hi);
}

float FloatIn(const Record& r, std::string_view field, float lo, float hi) {
    float v = r.Float(field);
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(v >= lo && v <= hi)) Reject(r, field, std::to_string(v) + " is outside " + Range(lo, hi));
    return v;
}

int IntIn(const Record& r, std::string_view field, int lo, int hi) {
    int v = r.Int(field);
    if (v < lo || v > hi) Reject(r, field, std::to_string(v) + " is outside " + Range(float(lo), float(hi)));
    return v;
}

DriveWheels ParseDrive(const Record& r) {
    std::string text = r.String("driveWheels");
    if (text == "front") return DriveWheels::Front;
    if (text == "rear") return DriveWheels::Rear;
    if (text == "all") return DriveWheels::All;
    Reject(r, "driveWheels", "\"" + text + "\" is not front, rear or all");
}

}  // namespace

// Fields are checked in the order written, so the first fault in that order is the one reported.
CarEntry CarCatalog::FromRecord(const Record& r) {
    CarEntry c;
    c.name = r.String("name");
    if (!K::FindCar(c.name)) Reject(r, "name", "\"" + c.name + "\" is not one of the game's cars");
    c.model = r.String("model");
    c.price = FloatIn(r, "price", 1, 1e8f);
    c.levelRequired = IntIn(r, "levelRequired", 1, 100);
    // A stat of 0 would leave a car without an engine or without hit points.
    c.engine = FloatIn(r, "engine", 1, K::MaximumEngineValue);
    c.nitro = FloatIn(r, "nitro", 1, K::MaximumNitroValue);
    c.control = FloatIn(r, "control", 1, K::MaximumControlValue);
    c.durability = FloatIn(r, "durability", 1, K::MaximumDurabilityValue);
    // Paint ids count from 0, rim ids from 1, hence the different bounds.
    c.defaultPaintId = IntIn(r, "defaultPaintId", 0, K::TotalPaintColorsCount - 1);
    c.defaultRimsId = IntIn(r, "defaultRimsId", 1, K::TotalRimsCount);
    c.testDriveAvailable = r.Bool("testDriveAvailable");
    c.openWithReview = r.Bool("openWithReview");
    std::string style = r.String("bodyStyle");
    std::optional<BodyStyle> parsed = ParseBodyStyle(style);
    if (!parsed) Reject(r, "bodyStyle", "\"" + style + "\" is not a known body style");
    c.bodyStyle = *parsed;
    c.size = r.Vec3("size");
    // Size is x width, y height, z length. BodyShape divides by values built from these, so zero
    // or NaN must not get through.
    if (!(c.size.x >= 1.2f && c.size.x <= 2.6f)) Reject(r, "size", "width outside 1.2 to 2.6 m");
    if (!(c.size.y >= 0.9f && c.size.y <= 2.8f)) Reject(r, "size", "height outside 0.9 to 2.8 m");
    if (!(c.size.z >= 2.8f && c.size.z <= 6.5f)) Reject(r, "size", "length outside 2.8 to 6.5 m");
    c.mass = FloatIn(r, "mass", 500, 4000);
    c.driveWheels = ParseDrive(r);
    return c;
}

std::vector<CarEntry> CarCatalog::FromRecords(const std::vector<Record>& records) {
    std::vector<CarEntry> cars;
    for (const Record& r : records) {
        CarEntry c = FromRecord(r);
        std::size_t i = cars.size();
        // Has to come before Cars[i] is read, or a surplus record would index past the end.
        if (i >= K::Cars.size()) Reject(r, "name", "more cars than the game's " + std::to_string(K::Cars.size()));
        if (c.name != K::Cars[i].carName) {
            Reject(r, "name", "\"" + c.name + "\" where the game's list has \"" + K::Cars[i].carName + "\"");
        }
        cars.push_back(std::move(c));
    }
    // Surplus cars were refused in the loop, so only a shortfall gets here and Cars[cars.size()]
    // is a valid entry: the first one missing.
    if (cars.size() != K::Cars.size()) {
        throw AssetError("cars.json: " + std::to_string(cars.size()) + " cars, the game has " +
                         std::to_string(K::Cars.size()) + " (first missing: \"" + K::Cars[cars.size()].carName + "\")");
    }
    return cars;
}

const std::vector<CarEntry>& CarCatalog::All() {
    static std::vector<CarEntry> cars;
    static const std::vector<Record>* readFrom = nullptr;
    static std::string readRoot;
    // Read again when the catalogue was cleared or pointed at another data folder (tests).
    const std::vector<Record>& records = Assets::LoadAll("cars");
    if (readFrom != &records || readRoot != Assets::DataRoot() || cars.empty()) {
        // If this throws, the old list and its markers stay unchanged, so the next call tries
        // again. On success the old entries are replaced, and references or pointers to them must
        // not be kept.
        cars = FromRecords(records);
        readFrom = &records;
        readRoot = Assets::DataRoot();
    }
    return cars;
}

// The pointer leads into the cached list and holds until All reads the records again.
const CarEntry* CarCatalog::Find(std::string_view name) {
    const auto& cars = All();
    auto it = std::find_if(cars.begin(), cars.end(), [&](const CarEntry& c) { return c.name == name; });
    return it == cars.end() ? nullptr : &*it;
}

}  // namespace crumple
