/*
 * Follows a car's stats from their full values and stored upgrade levels to the numbers the
 * vehicle controller and the hit points end up with. Levels and looks live in PrefsStore under
 * keys that hold the car's name, so two cars of one name share them. A car reads its stats when it
 * wakes and applies them when it starts, which is why most tests write the store first, create the
 * car, and run a frame before reading the controller. The tag and isPoliceCar decide whose values
 * are used: the player's levels, the full values of an AI car, or those of the player's current
 * car.
 */
#include <gtest/gtest.h>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/paint_data.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "platform/render/material.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

using K = GameConstants;

// The values a car has with its upgrades at level 10; level 0 gives 60 % of them.
struct FullStats {
    float engine = 200, nitro = 50, control = 30, durability = 100;
};

class CarStatsTest : public CarsTest {
protected:
    void SetUp() override { Arena(); }

    // A bare car: a body, a controller and its stats, woken with the given tag.
    static CarStats* BareCar(const std::string& name, FullStats full = {}, const std::string& tag = "Player") {
        GameObject* car = GameObject::Create(name);
        car->tag = tag;
        // Adding components to an active object would wake them at once. The car stays inactive
        // until its name, tag and full values are set, since CarStats needs the name to find its
        // stored levels.
        car->SetActive(false);
        car->AddComponent<Rigidbody>()->mass = 1000;
        car->AddComponent<BoxCollider>()->size = {1.8f, 1, 4};
        car->AddComponent<VehicleController>();
        auto* stats = car->AddComponent<CarStats>();
        stats->CarName = name;
        stats->OriginalEngineValue = full.engine;
        stats->OriginalNitroValue = full.nitro;
        stats->OriginalControlValue = full.control;
        stats->OriginalDurabilityValue = full.durability;
        car->SetActive(true);
        return stats;
    }
    // Writes the level straight to the store without telling a live car, so call it before the car
    // is created. InstallCarUpgradeLevel is the way to change a car that already runs.
    static void Install(const std::string& car, std::string_view upgrade, int level) {
        PrefsStore::SetInt(Format(K::UpgradeInstalled, car, upgrade), level);
    }
};

TEST_F(CarStatsTest, EachLevelAddsFourPercentOfTheFullValue) {
    // The value is full x (0.6 + 0.04 x level): 200 gives 120 at level 0 and 200 at level 10. For
    // 150 each level adds 150 x 0.04 = 6.
    EXPECT_FLOAT_EQ(CarStats::StatAtLevel(200, 0), 120);
    EXPECT_FLOAT_EQ(CarStats::StatAtLevel(200, 10), 200);
    for (int level = 0; level < 10; ++level) {
        EXPECT_NEAR(CarStats::StatAtLevel(150, level + 1) - CarStats::StatAtLevel(150, level), 6, 1e-4);
    }
}

// One row of the table: the full values and the level going in, and the controller's numbers
// expected out.
struct StatCase {
    FullStats full;
    int level;  // every upgrade at this level
    float maxSpeed, torque, nitro, steer, highSpeedSteer;
};

class StatTable : public CarStatsTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(StatTable, ReachTheController) {
    const StatCase& c = GetParam();
    // All four upgrades get the same level before the car exists, so one number per row settles
    // every stat.
    for (auto upgrade : {K::EngineUpgradeName, K::NitroUpgradeName, K::SteeringUpgradeName, K::DurabilityUpgradeName}) {
        Install("Car", upgrade, c.level);
    }
    CarStats* stats = BareCar("Car", c.full);
    Frames(1);  // the stats are applied when the car starts
    VehicleController& v = *stats->carControllerV3;
    EXPECT_FLOAT_EQ(v.maximumSpeed, c.maxSpeed);
    EXPECT_FLOAT_EQ(v.engineTorque, c.torque);
    EXPECT_FLOAT_EQ(v.nitroAmount, c.nitro);
    // The tank starts full: amount and capacity are both the nitro value x 1.5, so 50 at level 0
    // gives 30 x 1.5 = 45.
    EXPECT_FLOAT_EQ(v.nitroCapacity, c.nitro);
    EXPECT_FLOAT_EQ(v.steerAngle, c.steer);
    EXPECT_FLOAT_EQ(v.highSpeedSteerAngle, c.highSpeedSteer);
}

// The steering rows mark the limits. Control 30 at level 0 is 18, yet the steer angle is 20, its
// lower limit. The high-speed angle is half the control held between 10 and 40, so 18 gives 10
// instead of 9, 30 gives 15, and 100 gives 40 instead of 50.
INSTANTIATE_TEST_SUITE_P(Cases, StatTable,
                         ::testing::Values(
                             // engine 200 at level 0: 120 -> 144 km/h, 1440; at 10: 240, 2400
                             StatCase{{200, 50, 30, 100}, 0, 144, 1440, 45, 20, 10},
                             StatCase{{200, 50, 30, 100}, 10, 240, 2400, 75, 30, 15},
                             // control 15 -> steer 20 and 10; control 100 -> 100 and 40
                             StatCase{{100, 50, 15, 100}, 10, 120, 1200, 75, 20, 10},
                             StatCase{{100, 50, 100, 100}, 10, 120, 1200, 75, 100, 40}));

TEST_F(CarStatsTest, InstallingStoresTheLevelAndAppliesIt) {
    CarStats* stats = BareCar("Car");
    Frames(1);
    EXPECT_FLOAT_EQ(stats->carControllerV3->maximumSpeed, 144);
    stats->InstallCarUpgradeLevel(K::EngineUpgradeName, 5);
    EXPECT_EQ(stats->GetCarUpgradeLevel(K::EngineUpgradeName), 5);
    EXPECT_EQ(stats->EngineUpgradeLevel, 5);
    // Level 5 is 80 % of the full 200, so 160, and the top speed is 160 x 1.2 = 192. No frame runs
    // after the install, so it has to reach the controller within the call.
    EXPECT_FLOAT_EQ(stats->EngineValue, 160);
    EXPECT_FLOAT_EQ(stats->carControllerV3->maximumSpeed, 192);
    EXPECT_EQ(stats->GetCarUpgradeLevel(K::NitroUpgradeName), 0);
}

TEST_F(CarStatsTest, AiCarsIgnoreUpgradesUntilTheirStatsAreApplied) {
    Install("Bot", K::EngineUpgradeName, 0);
    CarStats* bot = BareCar("Bot", {}, "AI");
    VehicleController& v = *bot->carControllerV3;
    // At creation: the full values, steering 30 both ways.
    EXPECT_FLOAT_EQ(bot->EngineValue, 200);
    EXPECT_FLOAT_EQ(v.maximumSpeed, 200);
    EXPECT_FLOAT_EQ(v.engineTorque, 2000);
    EXPECT_FLOAT_EQ(v.nitroCapacity, 50);
    EXPECT_FLOAT_EQ(v.steerAngle, 30);
    EXPECT_FLOAT_EQ(v.highSpeedSteerAngle, 30);
    Frames(1);
    // The start adds the factor of 1.2 to the full 200. With the stored level 0 applied it would
    // have been 144, so the AI car still runs on its full value here.
    EXPECT_FLOAT_EQ(v.maximumSpeed, 240);
    EXPECT_FLOAT_EQ(v.steerAngle, 30);
    EXPECT_FLOAT_EQ(v.highSpeedSteerAngle, 15);
}

TEST_F(CarStatsTest, PoliceTakeThePlayersCarValues) {
    // At level 10 the hero's engine and durability stand at their full 250 and 140; its nitro and
    // control stay at level 0.
    Install("Hero", K::EngineUpgradeName, 10);
    Install("Hero", K::DurabilityUpgradeName, 10);
    GameObject* holder = GameObject::Create("CarContainer");
    auto* container = holder->AddComponent<CarContainer>();  // builds the profile's car
    CarStats* hero = BareCar("Hero", {250, 150, 36, 140});
    // Replaces whatever car the container made for itself, so the police car takes the hero's
    // values. This has to happen before the frame in which the police car applies its stats.
    container->currCar = &hero->gameObject();
    CarStats* police = BareCar("Police", {100, 40, 20, 60}, "AI");
    police->isPoliceCar = true;
    Frames(1);
    EXPECT_FLOAT_EQ(police->carControllerV3->maximumSpeed, 300);  // the hero's 250 x 1.2
    // The hero's nitro is 150 x 0.6 = 90, so the police car's tank holds 135. Its steering takes
    // the hero's control of 36 x 0.6 = 21.6, which lies above the lower limit of 20.
    EXPECT_FLOAT_EQ(police->carControllerV3->nitroCapacity, hero->NitroValue * 1.5f);
    EXPECT_FLOAT_EQ(police->carControllerV3->steerAngle, hero->ControlValue);
    // Without a player's car, a police car keeps its own values.
    container->currCar = nullptr;
    police->SetStats();
    // Back to its own full engine value: 100 x 1.2. SetStats is called by hand because the car has
    // already started.
    EXPECT_FLOAT_EQ(police->carControllerV3->maximumSpeed, 120);
}

// The hit points follow the durability the stats apply: on the player's car as an upgrade is
// installed while it drives, on a derby bot (tagged as it is made: the player's levels of its
// model, all of them as hit points) and on a police car (the player's car's durability).
TEST_F(CarStatsTest, AppliedStatsSetTheHitPointsFromDurability) {
    auto health = [](GameObject* car) { return car->GetComponent<CarHealth>(); };
    GameObject* own = Car("Golf");  // durability 75
    Frames(1);
    EXPECT_FLOAT_EQ(health(own)->originalCarHP, 45);  // level 0: 60 %
    own->GetComponent<CarStats>()->InstallCarUpgradeLevel(K::DurabilityUpgradeName, 10);
    // Checked without a frame in between: installing the upgrade must update both the maximum and
    // the current hit points at once.
    EXPECT_FLOAT_EQ(health(own)->originalCarHP, 75);
    EXPECT_FLOAT_EQ(health(own)->CarHp(), 75);

    auto* container = GameObject::Create("CarContainer")->AddComponent<CarContainer>();
    container->currCar = own;
    GameObject* bot = Car("Camaro", {10, 0, 0});  // durability 95
    // The tag changes after the car has woken but before it starts, unlike in BareCar, where it is
    // set before waking. This car therefore uses the stored levels: nothing is installed for the
    // Camaro, so 95 x 0.6 = 57.
    bot->tag = "AI";
    GameObject* police = Car("Lambo", {20, 0, 0});
    police->tag = "AI";
    police->GetComponent<CarStats>()->isPoliceCar = true;
    Frames(1);
    EXPECT_FLOAT_EQ(health(bot)->originalCarHP, 57);
    EXPECT_FLOAT_EQ(health(bot)->CarHp(), 57);
    // The Golf's durability at level 10, not the Lambo's own.
    EXPECT_FLOAT_EQ(health(police)->originalCarHP, 75);
}

TEST_F(CarStatsTest, AdsNeededAndTestDrive) {
    CarStats* stats = BareCar("Car");
    stats->LevelRequired = 7;
    // Two ads for each required level, so level 7 needs 14.
    EXPECT_EQ(stats->GetAdsCountNeededToUnlock(), 14);
    stats->IncrementAdsWatchedToUnlock();
    stats->IncrementAdsWatchedToUnlock();
    EXPECT_EQ(stats->GetAdsWatchedToUnlock(), 2);
    EXPECT_EQ(PrefsStore::GetInt(Format(K::AdsWatchedToUnlock, "Car")), 2);

    stats->TestDriveAvailable = false;
    EXPECT_TRUE(stats->TestDriveWasTaken()) << "a car without a test drive counts it as taken";
    stats->TestDriveAvailable = true;
    EXPECT_FALSE(stats->TestDriveWasTaken());
    GameData::setTestDriveCar("Car");
    EXPECT_TRUE(stats->TestDriveWasTaken());
}

TEST_F(CarStatsTest, StanceAndRimsAreStoredPerCarAndApplied) {
    CarStats* stats = BareCar("Car");
    EXPECT_FLOAT_EQ(stats->SuspensionDistance, 0.15f);
    EXPECT_FLOAT_EQ(stats->Camber, 0);
    stats->SuspensionDistance = 0.25f;
    stats->Camber = -4;
    stats->CurrentRimsId = 17;
    stats->SaveWheelsUpgrades();
    // A second car of the same name can only know these values from the store, so this checks both
    // the saving and the reading on waking.
    CarStats* again = BareCar("Car");
    EXPECT_FLOAT_EQ(again->SuspensionDistance, 0.25f);
    EXPECT_FLOAT_EQ(again->Camber, -4);
    EXPECT_EQ(again->CurrentRimsId, 17);
    Frames(1);
    for (Axle axle : {Axle::Front, Axle::Rear}) {
        EXPECT_FLOAT_EQ(again->carControllerV3->SuspensionDistance(axle), 0.25f);
        EXPECT_FLOAT_EQ(again->carControllerV3->Camber(axle), -4);
    }
}

TEST_F(CarStatsTest, PaintIsStoredAndShownOnTheBody) {
    GameObject* car = Car("Golf");
    auto* stats = car->GetComponent<CarStats>();
    Frames(1);
    // Held by reference across the repaints, so the new colour must be written into this very
    // material; giving the body another material would leave these checks on the old one.
    const Material& paint = *car->GetComponent<CarBody>()->bodyMaterial;
    EXPECT_EQ(stats->CurrentPaintId(), stats->DefaultPaintId);
    EXPECT_EQ(paint.color, *PaintData::GetPaintColorById(stats->DefaultPaintId));
    stats->setCurrentPaintId(31);
    EXPECT_EQ(PrefsStore::GetInt("car_Golf_paintId"), 31);
    EXPECT_EQ(paint.color, *PaintData::GetPaintColorById(31));
    EXPECT_EQ(stats->CurrentPaintColor(), PaintData::GetPaintColorById(31));
    // A paint id without a record changes nothing on the car.
    stats->setCurrentPaintId(99);
    EXPECT_EQ(paint.color, *PaintData::GetPaintColorById(31));
    // A car that cannot be painted answers false.
    auto* bare = BareCar("Bare");
    EXPECT_FALSE(bare->ApplyColor(Color::black()));
}

TEST_F(CarStatsTest, AiCarsWearRandomRimsAndPoliceKeepTheirLivery) {
    GameObject* bot = Car("Golf");
    bot->tag = "AI";
    GameObject* police = Car("Jero", {10, 0, 0});
    police->tag = "AI";
    police->GetComponent<CarStats>()->isPoliceCar = true;
    // A copy taken before the first frame, so it still holds the livery if starting the car
    // changes the material.
    Color livery = police->GetComponent<CarBody>()->bodyMaterial->color;
    Frames(2);
    for (GameObject* car : {bot, police}) {
        auto* rims = car->GetComponentInChildren<CarRims>(true);
        ASSERT_EQ(rims->currentRims.size(), 4u);
        int id = rims->currentRims.front()->GetComponent<Rims>()->Id;
        // The choice is random, so only the range is checked, not a particular id.
        EXPECT_GE(id, 1);
        EXPECT_LE(id, K::TotalRimsCount);
    }
    EXPECT_EQ(police->GetComponent<CarBody>()->bodyMaterial->color, livery);
}

}  // namespace
}  // namespace crumple::test
