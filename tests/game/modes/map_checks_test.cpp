// The checks a built map must pass before it is shown: as many coins as the map's total, no
// spawn point under the ground (a ground plane's or the terrain's surface), no trial
// checkpoint off the map or in a building.
#include <gtest/gtest.h>

#include "game/modes/checkpoints_container.h"
#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/ground_plane.h"
#include "game/modes/map_checks.h"
#include "game/vehicle/spawn_points.h"
#include "game/world/building.h"
#include "game/world/terrain.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

class MapChecksTest : public EngineTest {
protected:
    GameObject* Spawns(std::initializer_list<Vector3> at) {
        GameObject* points = GameObject::Create("SpawnPoints");
        points->AddComponent<SpawnPoints>();
        int i = 0;
        for (Vector3 p : at) GameObject::Create("Spawn" + std::to_string(i++), &points->transform())->transform().setPosition(p);
        return points;
    }
    GameObject* Coins(int count) {
        GameObject* coins = GameObject::Create("Coins");
        coins->AddComponent<CoinsContainer>();
        for (int i = 0; i < count; ++i) {
            GameObject::Create("Coin" + std::to_string(i), &coins->transform())->AddComponent<CoinTrigger>();
        }
        return coins;
    }
    std::vector<DataIssue> Check(const char* map, std::vector<GameObject*> roots) {
        return MapChecks::Run(map, "scenes/" + std::string(map), roots);
    }
};

TEST_F(MapChecksTest, TheCoinsMustBeExactlyTheMapsTotal) {
    EXPECT_TRUE(Check("CRASHARENA1", {Coins(145)}).empty());
    auto issues = Check("CRASHARENA1", {Coins(144)});
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Text(), "scenes/CRASHARENA1.json: object \"Coins\", component CoinsContainer: holds 144 coins; "
                                "the map's total is 145");
    issues = Check("City", {GameObject::Create("Empty")});
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].message.find("no coin container; it must hold 72 coins"), std::string::npos);
    EXPECT_TRUE(Check("TestTrack", {Coins(3)}).empty()) << "a scene without a coin total is not counted";
}

TEST_F(MapChecksTest, ASpawnPointMayNotStandUnderTheGround) {
    GameObject *ground = nullptr, *plane = nullptr, *points = nullptr;
    // Built as a map is, so the ground takes its shape before it wakes.
    LoadSceneNow("Map", [&] {
        ground = GameObject::Create("Ground");
        Terrain* terrain = ground->AddComponent<Terrain>();
        terrain->shape.size = {200, 200};
        terrain->shape.hills = {{40, 0, 30, 10}};
        plane = GameObject::Create("Plane");
        plane->AddComponent<GroundPlane>()->size = 600;
        plane->transform().setPosition({0, -1, 0});
        points = Spawns({{0, 0.6f, 0}, {40, 12, 0}, {40, 4, 0}, {300, -0.5f, 0}, {150, -2, 0}});
    });
    auto issues = Check("TestTrack", {ground, plane, points});  // a scene without a coin total
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].object, "SpawnPoints/Spawn2") << "inside the hill";
    EXPECT_EQ(issues[0].component, "SpawnPoints");
    EXPECT_NE(issues[0].message.find("6.00 m under the ground (its surface is at 10.00 m)"), std::string::npos)
        << issues[0].message;
    EXPECT_EQ(issues[1].object, "SpawnPoints/Spawn4") << "under the plane beyond the terrain's edge";
}

TEST_F(MapChecksTest, ACheckpointMayNotStandOffTheMapOrInsideABuilding) {
    GameObject *plane = nullptr, *house = nullptr, *trial = nullptr;
    LoadSceneNow("Map", [&] {
        plane = GameObject::Create("Plane");
        plane->AddComponent<GroundPlane>()->size = 400;
        house = GameObject::Create("House");
        Building* building = house->AddComponent<Building>();
        building->width = 20;
        building->depth = 10;
        house->transform().setPosition({50, 0, 50});
        house->transform().localRotation = Quaternion::Euler(0, 90, 0);  // 10 m along x, 20 along z
        trial = GameObject::Create("Trial1");
        GameObject* chain = GameObject::Create("CheckPoints", &trial->transform());
        chain->AddComponent<CheckPointsContainer>();
        struct Marker { const char* name; Vector3 at; };
        for (Marker m : {Marker{"Start", {0, 0, 0}}, Marker{"CP1", {53, 0, 58}}, Marker{"CP2", {58, 0, 50}},
                         Marker{"CP3", {250, 0, 0}}, Marker{"Finish", {0, 0, 150}}}) {
            GameObject::Create(m.name, &chain->transform())->transform().setPosition(m.at);
        }
    });
    auto issues = Check("TestTrack", {plane, house, trial});  // a scene without a coin total
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].object, "Trial1/CheckPoints/CP1");
    EXPECT_NE(issues[0].message.find("inside the building \"House\""), std::string::npos) << issues[0].message;
    EXPECT_EQ(issues[1].object, "Trial1/CheckPoints/CP3");
    EXPECT_NE(issues[1].message.find("off the map"), std::string::npos) << issues[1].message;
}

}  // namespace
}  // namespace crumple::test
