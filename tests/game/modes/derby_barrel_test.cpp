// Explosive barrels, the bomb thrower and the exploding prop car, on flat ground with plain
// boxes for cars: the damage and the throw by distance, the edge of the blast, one blast a
// barrel, who sets it off and what the quest hears.
#include <algorithm>
#include <map>

#include "game/modes/barrel.h"
#include "game/modes/bomb_thrower.h"
#include "game/modes/derby_events.h"
#include "game/modes/explosion_trigger.h"
#include "game/progression/game_constants.h"
#include "game/vehicle/car_explosion.h"
#include "game/vehicle/car_health.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

// Sets box cars around a barrel, a bomb thrower or a prop car, runs a few frames and reads the
// outcome from lost hit points, body speed and two event counters. The listeners hold a pointer to
// the fixture, so the destructor clears them before it goes; the constructor clears too, so that
// none left from earlier are counted. Target and Barrel only place objects: frames have to run
// before a blast and again after it before speeds are read.
class BarrelTest : public DamageTest {
protected:
    BarrelTest() {
        UseGameScenes();
        Arena();
        DerbyEvents::Clear();
        DerbyEvents::SendBlowUpOnBarrel.Add([this] { ++blownUp; });
        // Adds 1 only when the event says a barrel was touched, so reports with false leave the
        // count alone.
        DerbyEvents::SendDerbyWinNoBarrels.Add([this](bool touched, bool) { touchedBarrel += touched; });
    }
    ~BarrelTest() override { DerbyEvents::Clear(); }

    static ExplodeBarrel& Barrel(Vector3 at = {}) {
        GameObject* barrel = Assets::Instantiate("Props/Barrel");
        barrel->transform().localPosition = at;
        return *barrel->GetComponent<ExplodeBarrel>();
    }
    // A one-metre box with full hit points of 100 whose near face is `gap` metres from the
    // barrel's blast point (x from the barrel's origin).
    static CarHealth& Target(const std::string& tag, float gap, float z = 0) {
        // The centre lies half a box beyond the near face: gap 3 puts it at x 3.5, with faces at 3
        // and 4. The gap is the level distance only while z is near 0; with gap 2 and z 3 the
        // nearest edge is at x 2, z 2.5, about 3.2 m away.
        GameObject* car = GameObject::Create(tag + std::to_string(gap));
        car->tag = tag;
        car->transform().localPosition = {gap + 0.5f, 0.5f, z};
        car->AddComponent<BoxCollider>()->size = {1, 1, 1};
        car->AddComponent<Rigidbody>()->mass = 1000;
        auto* health = car->AddComponent<CarHealth>();
        health->originalCarHP = 100;
        return *health;
    }
    static float Lost(const CarHealth& car) { return car.originalCarHP - car.CarHp(); }
    static float Speed(const CarHealth& car) { return car.GetComponent<Rigidbody>()->velocity().magnitude(); }

    int blownUp = 0, touchedBarrel = 0;
};

TEST_F(BarrelTest, EveryCarInReachTakesTheBarrelDamageAndIsThrownLessTheFartherItStands) {
    struct Case {
        const char* tag;
        float gap;
        bool hit;
    };
    // 4.9 and 5.01 stand on either side of the 5 m edge. Inside it the damage is the same at every
    // distance; only the throw weakens.
    const Case cases[] = {{"AI", 1, true}, {"AI", 3, true}, {"AI", 4.9f, true}, {"AI", 5.01f, false},
                          {"Player", 5.01f, false}, {"Player", 3, true}};
    std::map<std::string, float> speeds;
    for (const Case& c : cases) {
        // Each case starts from an empty world so that no earlier blast or car adds to it, which
        // is why the ground is laid again.
        Engine::Reset();
        Arena();
        ExplodeBarrel& barrel = Barrel();
        CarHealth& car = Target(c.tag, c.gap);
        Frames(2);
        barrel.Detonation();
        Frames(2);
        std::string name = std::string(c.tag) + " at " + std::to_string(c.gap) + " m";
        EXPECT_FLOAT_EQ(Lost(car), c.hit ? GameConstants::BarrelExplosionDamage : 0) << name;
        speeds[name] = Speed(car);
        if (!c.hit) {
            EXPECT_LT(Speed(car), 0.001f) << name;
        }
    }
    // The names must match what std::to_string gives, with six decimals. A mistyped one would not
    // fail as such: the map would add it with speed 0.
    EXPECT_GT(speeds["AI at 1.000000 m"], speeds["AI at 3.000000 m"]);
    EXPECT_GT(speeds["AI at 3.000000 m"], 0.05f);
}

TEST_F(BarrelTest, ThePlayersCarIsThrownTenTimesHarderThanABot) {
    // Bot and player mirror each other across the barrel and have the same mass, so the ratio of
    // their speeds is the ratio of the pushes.
    ExplodeBarrel& barrel = Barrel();
    CarHealth& bot = Target("AI", 2, 3);
    CarHealth& player = Target("Player", 2, -3);
    // Floating, so that no friction with the ground takes its share.
    for (CarHealth* car : {&bot, &player}) car->GetComponent<Rigidbody>()->useGravity = false;
    // A centre at 1 puts the underside at 0.5, clear of the ground.
    bot.transform().localPosition.y = player.transform().localPosition.y = 1;
    Frames(2);
    barrel.Detonation();
    Frames(2);
    float botSpeed = Speed(bot), playerSpeed = Speed(player);
    ASSERT_GT(botSpeed, 0.01f);
    EXPECT_NEAR(playerSpeed / botSpeed, 10, 0.2f);
    EXPECT_GT(player.GetComponent<Rigidbody>()->velocity().y, 0) << "thrown up";
    EXPECT_GT(player.GetComponent<Rigidbody>()->velocity().x, 0) << "and away";
    // Both cars were thrown, but only the player's push is reported.
    EXPECT_EQ(blownUp, 1);
    EXPECT_EQ(touchedBarrel, 1);
}

TEST_F(BarrelTest, ABarrelGoesOffOnceAndIsGoneThreeSecondsLater) {
    ExplodeBarrel& barrel = Barrel();
    CarHealth& car = Target("AI", 2);
    Frames(2);
    barrel.Detonation();
    EXPECT_TRUE(barrel.detonated());
    EXPECT_FALSE(barrel.Barrel->activeSelf());
    EXPECT_TRUE(barrel.ExplosionEffect->activeSelf());
    // Turns false once the object is destroyed. The reference barrel must not be used after that.
    Ref<GameObject> object(&barrel.gameObject());
    Frames(60);  // the car's immunity is over
    // Within the immunity a second blast would cost nothing and go unseen, so the wait above is
    // what gives this check its worth.
    barrel.Detonation();
    EXPECT_FLOAT_EQ(Lost(car), GameConstants::BarrelExplosionDamage) << "no second blast";
    // Together with the 60 frames before, 185 have passed since the blast, just over 3 s at 60 a
    // second.
    Frames(2 * 60 + 5);
    EXPECT_FALSE(object) << "removed after 3 s";
}

TEST_F(BarrelTest, OnlyACarSetsItOff) {
    ExplodeBarrel& barrel = Barrel();
    Frames(2);
    GameObject* crate = GameObject::Create("LooseDoor");
    crate->transform().localPosition = {0, 2, 0};
    crate->AddComponent<BoxCollider>()->size = {0.5f, 0.2f, 0.5f};
    crate->AddComponent<Rigidbody>()->mass = 20;
    Frames(60);
    EXPECT_FALSE(barrel.detonated()) << "a part falling on it";
    // Gap -0.5 makes the centre x 0, above the barrel; the next line then lifts the box to fall on
    // it.
    CarHealth& bot = Target("AI", -0.5f);  // dropped right onto the barrel
    bot.transform().localPosition = {0, 2.5f, 0};
    Frames(60);
    EXPECT_TRUE(barrel.detonated());
}

TEST_F(BarrelTest, DetectionSpheresAreNeitherHurtNorPushedAndEachColliderOfTheCarIsPushed) {
    ExplodeBarrel& barrel = Barrel();
    // A bot out of reach whose detection sphere reaches the barrel.
    CarHealth& far = Target("AI", 8);
    GameObject* detector = GameObject::Create("Detector");
    detector->transform().SetParent(&far.transform(), false);
    auto* sphere = detector->AddComponent<SphereCollider>();
    // The bot's centre is at x 8.5, so the sphere reaches in to x 2.5, well within the blast,
    // while the bot's own box begins at 8.
    sphere->radius = 6;
    sphere->isTrigger = true;
    // The player's car with a second collider in reach.
    CarHealth& player = Target("Player", 2, 4);
    GameObject* bumper = GameObject::Create("Bumper");
    bumper->transform().SetParent(&player.transform(), false);
    // Puts the bumper at z 3.0 to 3.4, on the barrel's side of the player's box, so both colliders
    // are in reach.
    bumper->transform().localPosition = {0, 0, -0.8f};
    bumper->AddComponent<BoxCollider>()->size = {1, 0.5f, 0.4f};
    Frames(2);
    barrel.Detonation();
    Frames(2);
    EXPECT_FLOAT_EQ(Lost(far), 0);
    EXPECT_LT(Speed(far), 0.01f);
    EXPECT_FLOAT_EQ(Lost(player), GameConstants::BarrelExplosionDamage) << "damaged once, the rest within its immunity";
    EXPECT_EQ(blownUp, 2) << "pushed once for each of its two colliders";
}

TEST_F(BarrelTest, OnlineABlastSendsNoQuestReports) {
    Session().MultiplayerMode = true;
    ExplodeBarrel& barrel = Barrel();
    CarHealth& player = Target("Player", 2);
    Frames(2);
    barrel.Detonation();
    Frames(2);
    // Shows that the blast did reach the player, so the zero below means silence and not a miss.
    EXPECT_GT(Speed(player), 0.01f);
    EXPECT_EQ(blownUp + touchedBarrel, 0);
}

TEST_F(BarrelTest, TheBombThrowerLobsABarrelAtACarEveryTenSeconds) {
    CarHealth& car = Target("AI", 20);
    GameObject* thrower = GameObject::Create("BombThrower");
    thrower->transform().localPosition = {0, 6, 0};
    thrower->AddComponent<BombThrower>();
    // Finds bombs by name among the scene's root objects, afresh at each call, so bombs already
    // removed drop out.
    auto bombs = [] {
        std::vector<GameObject*> out;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root->name == "Bomb") out.push_back(root);
        }
        return out;
    };
    Frames(9 * 60);
    EXPECT_TRUE(bombs().empty());
    // Brings the total to 602 frames, just past ten seconds.
    Frames(60 + 2);
    ASSERT_EQ(bombs().size(), 1u);
    // Read within moments of the throw, before gravity bends the path much. The limit of 0.9
    // allows about 26 degrees off the line to the car.
    Vector3 heading = bombs()[0]->GetComponent<Rigidbody>()->velocity().normalized();
    Vector3 toCar = (car.transform().position() - Vector3{0, 6, 0}).normalized();
    EXPECT_GT(Vector3::Dot(heading, toCar), 0.9f) << "thrown at the car";
    Ref<GameObject> first(bombs()[0]);
    Frames(10 * 60 + 2);
    auto next = bombs();
    // Looks for a bomb other than the first instead of counting, so it holds whether or not the
    // first is still there.
    EXPECT_TRUE(std::any_of(next.begin(), next.end(), [&](GameObject* b) { return b != first.get(); }))
        << "another ten seconds, another barrel";
}

TEST_F(BarrelTest, AParkedPropCarBlowsUpWhenThePlayerDrivesIntoIt) {
    GameObject* prop = Car("L04", {0, 0.6f, 0});
    auto* trigger = prop->AddComponent<ExplosionTrigger>();
    Frames(30);
    CarHealth& bot = Target("AI", 3);
    // At 8 m/s, 40 frames would carry the bot over 5 m, more than the 3 m to the prop's middle.
    bot.GetComponent<Rigidbody>()->setVelocity({-8, 0, 0});
    Frames(40);
    EXPECT_FALSE(trigger->exploded()) << "a bot does not set it off";
    CarHealth& player = Target("Player", -6);
    // Replaces the position Target gave; the player comes from the side away from the bot.
    player.transform().localPosition = {-5, 0.5f, 0};
    player.GetComponent<Rigidbody>()->setVelocity({12, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return trigger->exploded(); }, 90));
    EXPECT_TRUE(prop->GetComponent<CarExplosion>()->explosionFX->activeSelf());
    EXPECT_FALSE(prop->GetComponent<VehicleController>()->canControl);
}

}  // namespace
}  // namespace crumple::test
