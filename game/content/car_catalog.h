#pragma once
// The garage's 30 cars as data/cars.json describes them: catalogue values (name, price,
// level, full stats, default look, flags) and the shape and handling of the model.
#include <string>
#include <string_view>
#include <vector>

#include "game/content/body_style.h"
#include "platform/assets.h"
#include "platform/math.h"
#include "platform/vehicle.h"

namespace crumple {

struct CarEntry {
    std::string name;   // the GameConstants::Cars entry
    std::string model;  // display name
    float price = 0;
    int levelRequired = 1;
    float engine = 0, nitro = 0, control = 0, durability = 0;  // full values
    int defaultPaintId = 0;
    int defaultRimsId = 1;
    bool testDriveAvailable = false;
    bool openWithReview = false;
    BodyStyle bodyStyle = BodyStyle::Sedan;
    Vector3 size{};  // width, height, length in metres
    float mass = 1000;
    DriveWheels driveWheels = DriveWheels::All;
};

class CarCatalog {
public:
    // The record set "cars", read and checked once; an AssetError names the file, the
    // record and the field of the first fault.
    static const std::vector<CarEntry>& All();
    // The car of that name; nullptr when the catalogue has none.
    static const CarEntry* Find(std::string_view name);
    // Checks records against GameConstants::Cars (same names, same order) and the ranges.
    static std::vector<CarEntry> FromRecords(const std::vector<Record>& records);
    static CarEntry FromRecord(const Record& record);
};

}  // namespace crumple
