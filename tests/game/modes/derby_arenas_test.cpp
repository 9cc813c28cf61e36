// The derby arenas as the game loads them: each has its 8 spawn points and the bots' 8 places on
// drivable ground, clear of the scenery and facing the middle; its respawn volumes bring back a
// car thrown out of it; and in the whirlpools a car is drawn towards the middle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/modes/whirlpool_pull.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/spawn_points.h"
#include "platform/physics.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

// Each arena's floor, round (every point within `size` of the middle) or square (`size` either
// side of it) to its walls or fences, and a way out over them clear of the tall scenery.
struct ArenaShape {
    const char* name;
    bool round;
    float size;
    float throwBearing;
};

const ArenaShape kArenas[] = {
    {"DerbyAirport", false, 66, 90},    {"DerbyDesert", true, 76, 100},     {"DerbyDockyard2", false, 56, 90},
    {"DerbyIndustrial", false, 59.5f, 180}, {"DerbyStadium", true, 46, 40},     {"DerbyWhirlpool", true, 50, 40},
    {"DerbyWhirlpool2", true, 61, 40},
};

float Flat(Vector3 v) { return std::hypot(v.x, v.z); }

std::string Where(Vector3 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

bool Inside(const ArenaShape& arena, Vector3 p, float margin = 0) {
    float reach = arena.round ? Flat(p) : std::max(std::fabs(p.x), std::fabs(p.z));
    return reach < arena.size - margin;
}

class DerbyArenasTest : public DamageTest {
protected:
    void Open(const char* arena) {
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene(arena)) << arena;
        Frames(10);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar) << arena;
    }
    static Rigidbody& PlayerCar() { return *CarContainer::Instance->currCar->GetComponent<Rigidbody>(); }
    static void Place(Rigidbody& car, Vector3 at, Vector3 velocity = {}) {
        car.setPosition(at);
        car.setRotation(Quaternion::Euler(0, 0, 0));
        car.setVelocity(velocity);
        car.setAngularVelocity({});
    }
    // A place a car may start on: solid, gently sloped ground just under it, nothing solid
    // where the car's body will be, facing the middle.
    static void ExpectDrivable(const char* arena, Transform& place) {
        std::string what = std::string(arena) + " " + place.gameObject().name;
        Vector3 p = place.position();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(p + Vector3{0, 1, 0}, Vector3{0, -1, 0}, hit, 3)) << what << ": no ground under it";
        EXPECT_LT(p.y - hit.point.y, 1.2f) << what << ": high over the ground";
        EXPECT_GT(p.y - hit.point.y, 0.2f) << what << ": in the ground";
        EXPECT_GT(hit.normal.y, 0.9f) << what << ": on a slope too steep to start on";
        std::vector<Collider*> in = Physics::OverlapSphere(hit.point + Vector3{0, 1.6f, 0}, 1.3f, Physics::kAllLayers, false);
        std::erase_if(in, [](Collider* c) { return c->attachedRigidbody(); });  // the cars placed
        EXPECT_TRUE(in.empty()) << what << ": inside " << (in.empty() ? "" : in.front()->gameObject().name);
        Vector3 ahead = place.forward(), towards = Vector3{-p.x, 0, -p.z}.normalized();
        EXPECT_GT(Vector3::Dot(ahead, towards), 0.95f) << what << ": not facing the middle";
    }
};

TEST_F(DerbyArenasTest, EveryArenaHasEightStartsOnDrivableGroundFacingTheMiddle) {
    for (const ArenaShape& arena : kArenas) {
        Open(arena.name);
        GameObject* spawns = GameObject::FindByPath("SpawnPoints");
        GameObject* bots = GameObject::FindByPath("Anchors/BotSpawns");
        ASSERT_TRUE(spawns && spawns->GetComponent<SpawnPoints>() && bots) << arena.name;
        ASSERT_EQ(spawns->GetComponent<SpawnPoints>()->Points().size(), 8u) << arena.name;
        ASSERT_EQ(bots->transform().children().size(), 8u) << arena.name;
        for (Transform* place : spawns->transform().children()) ExpectDrivable(arena.name, *place);
        for (Transform* place : bots->transform().children()) ExpectDrivable(arena.name, *place);
        EXPECT_TRUE(Inside(arena, PlayerCar().position())) << arena.name << ": the car starts inside";
    }
}

TEST_F(DerbyArenasTest, ACarThrownOutOfTheArenaOrFallingThroughComesBack) {
    for (const ArenaShape& arena : kArenas) {
        Open(arena.name);
        Rigidbody& car = PlayerCar();
        // Over the wall at 108 km/h.
        Vector3 out = Quaternion::Euler(0, arena.throwBearing, 0) * Vector3{0, 0, 1};
        Vector3 from = out * (arena.size - 12);
        RaycastHit ground;
        ASSERT_TRUE(Physics::Raycast(from + Vector3{0, 60, 0}, {0, -1, 0}, ground, 100)) << arena.name;
        Place(car, ground.point + Vector3{0, 3, 0}, out * 30 + Vector3{0, 9, 0});
        bool left = false;
        for (int i = 0; i < 4 * 60; ++i) {
            Frames(1);
            left = left || !Inside(arena, car.position());
        }
        EXPECT_TRUE(left) << arena.name << ": it left the arena";
        EXPECT_TRUE(Inside(arena, car.position(), 2)) << arena.name << ": and is back inside, not at " << Where(car.position());

        // Through the floor, on the first start: anything below it is put back over the middle.
        Vector3 start = GameObject::FindByPath("SpawnPoints/Spawn0")->transform().position();
        Place(car, start + Vector3{0, -4, 0});
        Frames(90);
        EXPECT_GT(car.position().y, -15) << arena.name;
        EXPECT_TRUE(Inside(arena, car.position(), 2)) << arena.name << ": back inside, not at " << Where(car.position());
    }
}

TEST_F(DerbyArenasTest, AWhirlpoolDrawsACarTowardsTheMiddle) {
    // The same car left in neutral on the funnel's side, with the pull and without it: the
    // funnel's slope alone rolls it down too, the pull draws it in faster.
    for (const char* arena : {"DerbyWhirlpool", "DerbyWhirlpool2"}) {
        Open(arena);
        WhirlpoolPull* pool = GameObject::FindByPath("Whirlpool")->GetComponent<WhirlpoolPull>();
        ASSERT_TRUE(pool) << arena;
        const float strength = pool->pull, swirl = pool->swirl;
        float reached[2] = {};
        for (bool pulling : {false, true}) {
            pool->pull = pulling ? strength : 0;
            pool->swirl = pulling ? swirl : 0;
            Rigidbody& car = PlayerCar();
            RaycastHit ground;
            ASSERT_TRUE(Physics::Raycast({0, 5, -28}, {0, -1, 0}, ground, 20)) << arena;
            Place(car, ground.point + Vector3{0, 0.7f, 0});  // facing the middle, so it rolls
            Frames(3 * 60);
            reached[pulling] = Flat(car.position());
        }
        EXPECT_LT(reached[true], 22) << arena << ": drawn in from 28 m";
        EXPECT_LT(reached[true], reached[false] - 3) << arena << ": faster than it rolls down the slope";
    }
}

}  // namespace
}  // namespace crumple::test
