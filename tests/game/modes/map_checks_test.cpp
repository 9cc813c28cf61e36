// The checks a built map must pass before it is shown: as many coins as the map's total, and
// no spawn point under the ground (a ground plane's or the terrain's surface).
#include <gtest/gtest.h>

#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/ground_plane.h"
#include "game/modes/map_checks.h"
#include "game/vehicle/spawn_points.h"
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

}  // namespace
}  // namespace crumple::test
