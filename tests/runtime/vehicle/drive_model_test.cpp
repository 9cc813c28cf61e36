/*
 * Checks the driving formulas as plain functions: numbers go in and the result is compared, with
 * no scene, car or frames. The pedal rules run from a table of cases, while pull, steering limit
 * and nitro have a test each that also covers the ends of their ranges.
 */
#include <gtest/gtest.h>

#include "runtime/vehicle/drive_model.h"

namespace crumple::drive {
namespace {

// One row of the pedal table: the inputs, then the expected results. Speed is signed, negative
// when reversing. The trailing underscore sets the expected brake apart from the pedal.
struct PedalCase {
    const char* name;
    float throttle, brake, kmh;
    float drive, brake_;
};

class PedalTest : public ::testing::TestWithParam<PedalCase> {};

TEST_P(PedalTest, Resolves) {
    const PedalCase& c = GetParam();
    VehicleInput in;
    in.throttle = c.throttle;
    in.brake = c.brake;
    Pedals p = ResolvePedals(in, c.kmh);
    EXPECT_FLOAT_EQ(p.drive, c.drive);
    EXPECT_FLOAT_EQ(p.brake, c.brake_);
}

// Numbers read throttle, brake, km/h, expected drive, expected brake. So 0, 0.5, 0 giving -0.5, 0
// means that the brake pedal drives a standing car backwards. The names become test names and must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Pedals, PedalTest,
    ::testing::Values(PedalCase{"ThrottleDrives", 1, 0, 50, 1, 0},
                      PedalCase{"BrakeSlowsAMovingCar", 0, 0.5f, 50, 0, 0.5f},
                      PedalCase{"BrakeReversesAStoppedCar", 0, 0.5f, 0, -0.5f, 0},
                      PedalCase{"ThrottleBrakesAReversingCar", 0.7f, 0, -20, 0, 0.7f},
                      PedalCase{"BothWhileMovingBrakes", 1, 1, 50, 0, 1},
                      PedalCase{"BothWhileStoppedDrives", 1, 1, 0, 1, 0},
                      PedalCase{"OutOfRangeIsClamped", 3, -1, 10, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriveModelTest, PullFadesToNothingAtTheTopSpeed) {
    EXPECT_FLOAT_EQ(Pull(0, 150), 1);
    EXPECT_FLOAT_EQ(Pull(-30, 150), 1);
    EXPECT_GT(Pull(100, 150), 0.6f);
    EXPECT_FLOAT_EQ(Pull(150, 150), 0);
    EXPECT_FLOAT_EQ(Pull(200, 150), 0);
    EXPECT_FLOAT_EQ(Pull(10, 0), 0);
}

TEST(DriveModelTest, SteerLimitBlendsWithSpeed) {
    EXPECT_FLOAT_EQ(SteerLimit(30, 10, 100, 0), 30);
    // Halfway to the reference speed: 30 + (10 - 30) * 50 / 100 = 20. Reversing counts by its
    // magnitude.
    EXPECT_FLOAT_EQ(SteerLimit(30, 10, 100, 50), 20);
    EXPECT_FLOAT_EQ(SteerLimit(30, 10, 100, -50), 20);
    EXPECT_FLOAT_EQ(SteerLimit(30, 10, 100, 300), 10);
    // A reference speed of zero gives the high-speed angle instead of a division by zero.
    EXPECT_FLOAT_EQ(SteerLimit(30, 10, 0, 5), 10);
}

TEST(DriveModelTest, NitroIsSpentWhileHeldAndRefilledWhileNot) {
    Nitro n = UpdateNitro(50, 100, true, true, 25, 5, 1);
    EXPECT_FLOAT_EQ(n.amount, 25);
    EXPECT_TRUE(n.active);
    // One second at 25 a second would take 10 to -15, so the amount stops at 0. Refilling is
    // bounded too: 98 + 5 ends at 100.
    n = UpdateNitro(10, 100, true, true, 25, 5, 1);
    EXPECT_FLOAT_EQ(n.amount, 0);
    n = UpdateNitro(0, 100, true, true, 25, 5, 1);
    EXPECT_FALSE(n.active);
    EXPECT_FLOAT_EQ(n.amount, 0);  // held but empty: no refill either
    n = UpdateNitro(50, 100, true, false, 25, 5, 1);
    EXPECT_FALSE(n.active);  // held without the engine pulling: kept
    EXPECT_FLOAT_EQ(n.amount, 50);
    n = UpdateNitro(98, 100, false, true, 25, 5, 1);
    EXPECT_FLOAT_EQ(n.amount, 100);
    n = UpdateNitro(150, 100, false, false, 25, 5, 1);
    EXPECT_FLOAT_EQ(n.amount, 100);
}

}  // namespace
}  // namespace crumple::drive
