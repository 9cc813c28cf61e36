// The industrial zone and the city as the game builds them from their files: every coin can
// be reached (none inside a building, a stack or a ramp), the harbour's water hands a car
// back to the quay, and the city's parked cars stand where they were put without taking the
// player's part.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_container.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "tests/support/game_run.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

class IndustrialCityMaps : public ::testing::Test {
protected:
    IndustrialCityMaps() {
        std::filesystem::create_directories(data);
        std::ofstream(data + "/remote_config.json") << R"({"EnablePreTutor": false})";
    }
    std::unique_ptr<test::GameRun> Start(const char* map) {
        auto run = std::make_unique<test::GameRun>(data, test::RunOptions{.language = "en"});
        EXPECT_TRUE(run->RunOntoMap(map));
        run->Frames(10);
        return run;
    }
    // The coins whose disc is inside something solid, by name and place.
    static std::vector<std::string> BuriedCoins() {
        std::vector<std::string> buried;
        for (const auto& coin : CoinsContainer::Instance->Coins()) {
            Vector3 disc = coin->transform().position() + Vector3{0, 1, 0};
            for (Collider* c : Physics::OverlapSphere(disc, 0.3f, Physics::kAllLayers, false)) {
                char where[64];
                std::snprintf(where, sizeof where, " at %.0f, %.1f, %.0f in ", disc.x, disc.y, disc.z);
                buried.push_back(coin->name + where + c->gameObject().name);
                break;
            }
        }
        return buried;
    }
    static GameObject* PlayerCar() { return CarContainer::Instance ? CarContainer::Instance->currCar.get() : nullptr; }

    test::TempDir dir;
    std::string data = dir.file("data");
};

TEST_F(IndustrialCityMaps, TheIndustrialZoneHoldsItsCoinsWhereTheyCanBeReached) {
    auto run = Start("FREEMODE_INDUSTRIAL");
    ASSERT_TRUE(CoinsContainer::Instance);
    EXPECT_EQ(CoinsContainer::Instance->TotalCoinsCount(), GameData::GetTotalCoinsOnMap("FREEMODE_INDUSTRIAL"));
    EXPECT_EQ(BuriedCoins(), std::vector<std::string>{});

    // A car that goes over the quay's edge is put back on the quay, at rest.
    GameObject* quay = GameObject::FindByPath("Anchors/QuayWest");
    ASSERT_TRUE(quay && PlayerCar());
    Vector3 edge = quay->transform().position();
    Vector3 overWater = edge + Vector3{0, 2, -60};
    PlayerCar()->transform().setPosition(overWater);
    Rigidbody* body = PlayerCar()->GetComponent<Rigidbody>();
    body->setPosition(overWater);
    body->setVelocity({});
    body->setAngularVelocity({});
    bool back = false;
    for (int i = 0; i < 150 && !back; ++i) {
        run->Frames(1);
        Vector3 at = PlayerCar()->transform().position();
        back = at.z > edge.z - 40 && at.y > -1;
    }
    EXPECT_TRUE(back) << "the car is at " << PlayerCar()->transform().position().y << " m, "
                      << PlayerCar()->transform().position().z - edge.z << " m off the quay road";
}

TEST_F(IndustrialCityMaps, TheCitysParkedCarsStayPutAndEveryCoinCanBeReached) {
    auto run = Start("City");
    ASSERT_TRUE(CoinsContainer::Instance);
    EXPECT_EQ(BuriedCoins(), std::vector<std::string>{});

    GameObject* parked = GameObject::FindByPath("ParkedCars");
    ASSERT_TRUE(parked && PlayerCar());
    std::vector<Vector3> placed;
    for (Transform* car : parked->transform().children()) placed.push_back(car->position());
    ASSERT_GE(placed.size(), 4u);
    run->Frames(90);
    EXPECT_EQ(VehicleRegistry::ActivePlayerVehicle(), CarContainer::Instance->currCarControllerV3())
        << "the player drives their own car, not a parked one";
    std::size_t k = 0;
    for (Transform* car : parked->transform().children()) {
        Vector3 now = car->position();
        EXPECT_LT(std::hypot(now.x - placed[k].x, now.z - placed[k].z), 0.5f) << car->gameObject().name << " rolled off";
        ++k;
    }
}

}  // namespace
}  // namespace crumple
