// The checks a built map must pass before it is shown: as many coins as the map's total, no
// spawn point under the ground (a ground plane's or the terrain's surface), no trial
// checkpoint off the map or in a building, a derby arena's spawn points for eight cars.
#include <gtest/gtest.h>

#include "game/modes/checkpoints_container.h"
#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/derby_bots_container.h"
#include "game/modes/ground_plane.h"
#include "game/modes/map_checks.h"
#include "game/vehicle/spawn_points.h"
#include "game/world/building.h"
#include "game/world/terrain.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Builds small scenes in memory, each with a known defect or none, and compares the list of issues
// that the map checks return with the exact list expected. Helpers make the spawn points and
// coins, and the objects a test passes as roots are what the check is run on. Objects are numbered
// in creation order, so an issue's path leads back to the position that caused it. Sound objects
// stand beside the broken ones, so a check that reports too much fails as surely as one that
// misses a defect.
class MapChecksTest : public EngineTest {
protected:
    // Children are named Spawn0, Spawn1 and so on in the order of the list, so an expected path
    // such as "SpawnPoints/Spawn2" means the third position. Inserting a position renumbers those
    // after it.
    GameObject* Spawns(std::initializer_list<Vector3> at) {
        GameObject* points = GameObject::Create("SpawnPoints");
        points->AddComponent<SpawnPoints>();
        int i = 0;
        for (Vector3 p : at) GameObject::Create("Spawn" + std::to_string(i++), &points->transform())->transform().setPosition(p);
        return points;
    }
    // Each coin is a child of the container and has its own CoinTrigger, so the count comes from
    // real components and not from a number set on the container.
    GameObject* Coins(int count) {
        GameObject* coins = GameObject::Create("Coins");
        coins->AddComponent<CoinsContainer>();
        for (int i = 0; i < count; ++i) {
            GameObject::Create("Coin" + std::to_string(i), &coins->transform())->AddComponent<CoinTrigger>();
        }
        return coins;
    }
    // The map's name picks the coin total to check against, and the path made from it heads the
    // text of an issue. The path has no extension here; the issue's text shows it with .json.
    std::vector<DataIssue> Check(const char* map, std::vector<GameObject*> roots) {
        return MapChecks::Run(map, "scenes/" + std::string(map), roots);
    }
};

TEST_F(MapChecksTest, TheCoinsMustBeExactlyTheMapsTotal) {
    EXPECT_TRUE(Check("CRASHARENA1", {Coins(145)}).empty());
    // One coin short is enough for an issue: the total must match exactly, with no tolerance. The
    // 145 coins of the line above may still exist, but they are not among these roots and so do
    // not count.
    auto issues = Check("CRASHARENA1", {Coins(144)});
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Text(), "scenes/CRASHARENA1.json: object \"Coins\", component CoinsContainer: holds 144 coins; "
                                "the map's total is 145");
    // With no container there is no component to count from, yet the map has a total, so the check
    // must still report an issue instead of passing over the map.
    issues = Check("City", {GameObject::Create("Empty")});
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].message.find("no coin container; it must hold 72 coins"), std::string::npos);
    EXPECT_TRUE(Check("TestTrack", {Coins(3)}).empty()) << "a scene without a coin total is not counted";
}

// The surface that counts is the highest one at the point. Spawn2 is 5 m above the plane at -1 but
// inside the hill, whose top is at 10, so it is 10 - 4 = 6 m under. Spawn4 at x 150 is past the
// terrain, which ends at 100, so the plane decides: -2 is 1 m below it. Spawn3 at -0.5 is below
// the terrain's flat height but stands over the plane alone, so it is sound.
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
    // Stops the test here on a wrong count, since the lines below index both issues. They come in
    // the order of the spawn points.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].object, "SpawnPoints/Spawn2") << "inside the hill";
    EXPECT_EQ(issues[0].component, "SpawnPoints");
    EXPECT_NE(issues[0].message.find("6.00 m under the ground (its surface is at 10.00 m)"), std::string::npos)
        << issues[0].message;
    EXPECT_EQ(issues[1].object, "SpawnPoints/Spawn4") << "under the plane beyond the terrain's edge";
}

// The numbers are chosen so that the house's turn matters. Turned by 90 degrees it covers x 45 to
// 55 and z 40 to 60, so CP1 at (53, 58) is inside and CP2 at (58, 50) is outside; without the turn
// it would be the other way round. The plane reaches 200 m from its middle, so CP3 at x 250 is off
// the map and Finish at z 150 is on it.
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

// An arena as the derby files lay it out: the player's spawn points and the bots' (the
// container's object stays inactive: its waking needs the car catalogue, the check does not).
struct Arena {
    std::vector<Vector3> players, bots;
    // The empty entry is added after the real ones, so with seven bots it is number 7, counting
    // from 0. The seven real points remain, so the count of bots raises no second issue.
    bool breakOneBot = false;  // a bot's spawn point that names no object
};

TEST_F(MapChecksTest, ADerbyArenaStartsEightCarsApart) {
    std::vector<Vector3> sevenBots;
    // Seven points in a row, 10 m apart from x -30 to 30 and 20 m ahead of the player's start;
    // with the player they make the eight cars.
    for (int i = 0; i < 7; ++i) sevenBots.push_back({10.0f * static_cast<float>(i) - 30, 0, 20});
    struct Case {
        const char* what;
        Arena arena;
        const char* object;     // of the one issue expected; none when null
        const char* component;
        const char* message;
    };
    std::vector<Vector3> sixBots(sevenBots.begin(), sevenBots.end() - 1);
    std::vector<Vector3> crowded = sevenBots;
    // The distance is the root of 0.5² + 3², about 3.04, which the message gives as 3.0. The other
    // bots stay more than 20 m from this one, so just one pair is too close.
    crowded[3] = {0.5f, 0, -3};  // 3 m from the player's start
    const Case cases[] = {
        {"a sound arena", {{{0, 0, 0}}, sevenBots}, nullptr, nullptr, nullptr},
        {"no start for the player", {{}, sevenBots}, "Derby", "DerbyBotsContainer", "no spawn point for the player's car"},
        {"room for six bots", {{{0, 0, 0}}, sixBots}, "Derby", "DerbyBotsContainer", "holds 6 spawn points for bots; a fight may bring 7"},
        {"a bot's start missing", {{{0, 0, 0}}, sevenBots, true}, "Derby", "DerbyBotsContainer", "spawn point 7 names no object"},
        {"two cars in one place", {{{0, 0, 0}}, crowded}, "Bots/Bot3", "DerbyBotsContainer",
         "stands 3.0 m from the spawn point \"SpawnPoints/Spawn0\""},
    };
    // Every pass makes its own objects under the same names and hands over only those, so an arena
    // from an earlier pass cannot add to the issues.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made even when the arena has no player positions: that case is a spawn point object
        // without children, and the issue then names the derby object.
        GameObject* points = GameObject::Create("SpawnPoints");
        points->AddComponent<SpawnPoints>();
        for (std::size_t i = 0; i < c.arena.players.size(); ++i) {
            GameObject::Create("Spawn" + std::to_string(i), &points->transform())->transform().setPosition(c.arena.players[i]);
        }
        GameObject* bots = GameObject::Create("Bots");
        GameObject* derby = GameObject::Create("Derby");
        // Must come before AddComponent, because a component added to an active object would wake
        // at once.
        derby->SetActive(false);
        auto* container = derby->AddComponent<DerbyBotsContainer>();
        for (std::size_t i = 0; i < c.arena.bots.size(); ++i) {
            GameObject* bot = GameObject::Create("Bot" + std::to_string(i), &bots->transform());
            bot->transform().setPosition(c.arena.bots[i]);
            container->SpawnPoints.emplace_back(bot);
        }
        if (c.arena.breakOneBot) container->SpawnPoints.emplace_back(nullptr);
        auto issues = Check("TestTrack", {points, bots, derby});
        if (!c.object) {
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(issues.empty()) << issues.front().Text();
        } else {
            // A wrong count ends the whole test, not just this pass, so the later cases do not
            // run. The trace above tells which case it was.
            ASSERT_EQ(issues.size(), 1u);
            EXPECT_EQ(issues[0].object, c.object);
            EXPECT_EQ(issues[0].component, c.component);
            EXPECT_NE(issues[0].message.find(c.message), std::string::npos) << issues[0].message;
        }
    }
}

}  // namespace
}  // namespace crumple::test
