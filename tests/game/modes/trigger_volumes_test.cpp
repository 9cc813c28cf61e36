// Trigger volumes of the maps with real bodies moving into them: lift zones, floating zones,
// carrying platforms, dead zones and fall-out zones.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/add_velocity_in_trigger.h"
#include "game/modes/no_gravity_trigger.h"
#include "game/modes/trigger_disabler.h"
#include "game/modes/trigger_parent.h"
#include "game/modes/trigger_respawner.h"
#include "platform/physics.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Puts balls with bodies into a trigger box that carries one gameplay component, then checks what
// becomes of the body. Volume and Ball build the two sides inside the LoadSceneNow callback; the
// pointers they return are kept outside it, so a test can advance time with Frames and then read
// velocity, parent or active state. The boxes here are centred on the origin with faces 5 m out,
// and start positions and frame counts follow from that at 60 frames a second. Entries and exits
// are noticed in a physics step, so checks come some frames after them.
class TriggerVolumeTest : public EngineTest {
protected:
    // A trigger box of 10 m at `at`, with the component T.
    template <typename T>
    T* Volume(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Volume");
        go->transform().localPosition = at;
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {10, 10, 10};
        box->isTrigger = true;
        return go->AddComponent<T>();
    }
    // A 1 m ball with a body.
    static Rigidbody* Ball(Vector3 at, const std::string& tag = "Player", int layer = 0, float mass = 2) {
        GameObject* go = GameObject::Create("Ball");
        go->tag = tag;
        go->layer = layer;
        go->transform().localPosition = at;
        go->AddComponent<SphereCollider>();
        // Gravity stays at the component's default. The tests in which something falls count on it
        // being on; those that measure a push or need a constant speed turn it off.
        auto* body = go->AddComponent<Rigidbody>();
        body->mass = mass;
        return body;
    }
};

TEST_F(TriggerVolumeTest, ALiftZonePushesPlayersAICarsAndLayer8UpAndOn) {
    struct Case {
        const char* tag;
        int layer;
        bool pushed;
    };
    // Either car tag is enough on layer 0, and layer 8 is enough without a car tag. The last row
    // has neither and must stay still.
    const Case cases[] = {{"Player", 0, true}, {"AI", 0, true}, {"Untagged", 8, true}, {"Untagged", 0, false}};
    for (const Case& c : cases) {
        Rigidbody* ball = nullptr;
        LoadSceneNow("Map", [&] {
            // The quarter turn shows that the push direction follows the volume. The box is a
            // cube, so turning it leaves the space it covers unchanged.
            Volume<AddVelocityInTrigger>()->transform().localRotation = Quaternion::Euler(0, 90, 0);
            ball = Ball({0, 0, 0}, c.tag, c.layer, 3);
            ball->useGravity = false;
        });
        Frames(31);  // the first step finds it inside, 30 more push it
        Vector3 v = ball->velocity();
        std::string what = std::string(c.tag) + " on layer " + std::to_string(c.layer);
        if (!c.pushed) {
            EXPECT_LT(v.magnitude(), 1e-3f) << what;
            continue;
        }
        // Force 20 per kg for half a second, along (0, 1, 0.1) turned with the volume.
        Vector3 expected = Quaternion::Euler(0, 90, 0) * Vector3{0, 1, 0.1f}.normalized() * 10.0f;
        // 20 m/s² over 30 frames of 1/60 s gives 10 m/s, whatever the mass of 3. Normalized and
        // turned, that is about 9.95 up and 0.995 along the x axis. The tolerance forgives one
        // step more or less (20 / 60 = 0.33) but not an unturned push, which would be about 1.4
        // off.
        EXPECT_LT(Vector3::Distance(v, expected), 0.6f) << what << ": " << v.x << " " << v.y << " " << v.z;
    }
}

TEST_F(TriggerVolumeTest, ALiftZoneLetsGoOfWhatLeaves) {
    Rigidbody* ball = nullptr;
    AddVelocityInTrigger* lift = nullptr;
    LoadSceneNow("Map", [&] {
        lift = Volume<AddVelocityInTrigger>();
        ball = Ball({0, 4, 0});
        ball->useGravity = false;
        ball->setVelocity({0, 0, 20});  // straight through and out
    });
    // The ball clears the far face after 5.5 m, about 17 frames at 20 m/s, so it is well outside
    // by now.
    Frames(60);
    EXPECT_FALSE(lift->body);
    // Speed gained inside is kept after the exit, so only a change from this value would show the
    // lift still acting.
    float upwards = ball->velocity().y;
    Frames(30);
    EXPECT_NEAR(ball->velocity().y, upwards, 1e-3f) << "no push once it is out";
    EXPECT_GT(ball->transform().position().z, 5);
}

TEST_F(TriggerVolumeTest, ThePlayerFloatsInsideAndFallsAgainOutside) {
    Rigidbody* player = nullptr;
    Rigidbody* other = nullptr;
    LoadSceneNow("Map", [&] {
        Volume<NoGravityTrigger>();
        player = Ball({0, 0, 0});
        other = Ball({2, 0, 0}, "AI");
    });
    Frames(2);  // one step of falling before it is seen inside
    EXPECT_FALSE(player->useGravity);
    // The step of falling leaves a small downward speed that switching gravity off does not
    // cancel, so the later speed is compared with this and not with zero.
    Vector3 drift = player->velocity();
    Frames(30);
    EXPECT_LT(Vector3::Distance(player->velocity(), drift), 1e-3f) << "it falls no faster";
    EXPECT_TRUE(other->useGravity) << "only the player floats";
    player->setPosition({0, 50, 0});
    Frames(2);
    EXPECT_TRUE(player->useGravity);
}

TEST_F(TriggerVolumeTest, APlatformCarriesWhatStandsOnItUntilItLeaves) {
    for (bool platformHasBody : {true, false}) {
        Transform* deck = nullptr;
        Rigidbody* car = nullptr;
        GameObject* bodyPart = nullptr;
        LoadSceneNow("Map", [&] {
            TriggerParent* parent = Volume<TriggerParent>();
            deck = &parent->transform();
            if (platformHasBody) {
                GameObject* platform = GameObject::Create("Platform");
                platform->AddComponent<Rigidbody>()->isKinematic = true;
                deck->SetParent(&platform->transform());
            }
            car = Ball({30, 0, 0});
            car->useGravity = false;
            bodyPart = GameObject::Create("Chassis", &car->transform());
            // Without a platform body the chassis gets no collider, which leaves the car's own
            // sphere as the one thing that can enter.
            if (platformHasBody) bodyPart->AddComponent<BoxCollider>();
            // From x = 30 the sphere touches the face at x = 5 after 24.5 m, about frame 74. The
            // 80 frames and the 20 allowed after them end near x = -3, before the car could cross
            // the box and leave by itself.
            car->setVelocity({-20, 0, 0});
        });
        // On a platform with a body the car rides when its chassis enters; on one without, the
        // object of the collider that entered (the car's own sphere) does.
        Frames(80);
        GameObject& riding = car->gameObject();
        ASSERT_TRUE(FramesUntil([&] { return riding.transform().parent() == deck; }, 20))
            << (platformHasBody ? "with a body" : "without a body");
        EXPECT_EQ(bodyPart->transform().parent(), &car->transform()) << "the chassis stays on its car";
        car->setPosition({0, 40, 0});
        Frames(3);
        EXPECT_NE(riding.transform().parent(), deck) << "it left";
    }
}

TEST_F(TriggerVolumeTest, ADeadZoneSwitchesOffTheBodyThatEnters) {
    Rigidbody* car = nullptr;
    LoadSceneNow("Map", [&] {
        Volume<TriggerDisabler>();
        car = Ball({0, 8, 0});
        GameObject* wheel = GameObject::Create("Wheel", &car->transform());
        // The wheel hangs below the car's own sphere and has no body of its own, so it is the
        // first collider to reach the box's top at y = 5.
        wheel->transform().localPosition = {0, -1.2f, 0};
        wheel->AddComponent<SphereCollider>();
    });
    ASSERT_TRUE(FramesUntil([&] { return !car->gameObject().activeSelf(); }, 120)) << "the car it belongs to goes";
}

TEST_F(TriggerVolumeTest, AFalloutZonePutsBodiesBackAtRestAndSwitchesOffLooseColliders) {
    Rigidbody* car = nullptr;
    GameObject* rock = nullptr;
    LoadSceneNow("Map", [&] {
        auto* respawn = Volume<TriggerRespawner>();
        respawn->spawnPosition = {0, 20, 50};
        respawn->gameObject().AddComponent<Rigidbody>()->isKinematic = true;  // so a fixed collider is seen too
        car = Ball({0, 10, 0});
        car->transform().localRotation = Quaternion::Euler(40, 10, 0);
        car->setVelocity({0, -20, 0});
        rock = GameObject::Create("Rock");
        rock->transform().localPosition = {3, 0, 3};
        rock->AddComponent<BoxCollider>();
    });
    // The car starts at z = 0 and moves straight down, so only being put at the spawn point can
    // bring it past z = 40.
    ASSERT_TRUE(FramesUntil([&] { return car->transform().position().z > 40; }, 60));
    EXPECT_LT(Vector3::Distance(car->transform().position(), {0, 20, 50}), 0.5f);
    // The limit leaves room for a little new falling after the respawn, but not for the 20 m/s it
    // arrived with.
    EXPECT_LT(car->velocity().magnitude(), 1.0f) << "no fall speed carried over";
    // Comparing up vectors tests pitch and roll only; the heading after the respawn is left open.
    EXPECT_LT(Vector3::Distance(car->transform().rotation() * Vector3::up(), Vector3::up()), 1e-3f) << "upright";
    EXPECT_FALSE(car->isKinematic);
    EXPECT_FALSE(rock->activeSelf());
}

}  // namespace
}  // namespace crumple::test
