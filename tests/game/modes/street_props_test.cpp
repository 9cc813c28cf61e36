// Destructible street props hit by a car: they stand until the player comes near, sound from
// the second prop hit of the run on, break up only when hit fast, and go 5 s after the hit.
#include <gtest/gtest.h>

#include "game/modes/collision_destroy.h"
#include "game/modes/default_audio.h"
#include "game/modes/pre_collision_trigger.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "runtime/audio/audio_system.h"
#include "runtime/audio/clip.h"
#include "runtime/audio/mixer.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Builds the benches and cars in code, so that the size, speed and distance of a hit are known.
// The plank is held by a Ref, which reads as null once the object is destroyed, and that is how a
// test sees that it broke off.
class StreetPropTest : public EngineTest {
protected:
    StreetPropTest() {
        // The flag is static and outlives scenes and tests, so it is reset here and again in the
        // destructor; otherwise the first prop hit in the next test would not be silent.
        CollisionDestroy::playNow = false;  // as when the app starts
        AudioClip bang;
        bang.name = "bang";
        bang.sampleRate = 8000;
        // At 8000 samples a second this is one second of sound, long enough for its voice to be
        // still playing when a test counts voices soon after the hit.
        bang.samples.assign(8000, 0.5f);
        AudioSystem::mixer().AddClip(bang);
        Assets::RegisterTemplate("Test/Sparks", [] { return GameObject::Create("Sparks"); });
    }
    ~StreetPropTest() override {
        CollisionDestroy::playNow = false;
        AudioSystem::Shutdown();
    }

    // A bench at `at` with a loose plank that a fast hit breaks off and a spark effect.
    CollisionDestroy* Bench(Vector3 at, int minVelocity) {
        GameObject* bench = GameObject::Create("Bench");
        bench->transform().localPosition = at;
        bench->AddComponent<BoxCollider>()->size = {2, 1, 1};
        bench->AddComponent<Rigidbody>();
        auto* prop = bench->AddComponent<CollisionDestroy>();
        prop->minVelocityToDestroy = minVelocity;
        prop->defaultAudioToPlay = {"bang"};
        plank = GameObject::Create("Plank", &bench->transform());
        prop->destroyObjects.emplace_back(plank);
        GameObject* sparksAt = GameObject::Create("SparksAt", &bench->transform());
        sparksAt->transform().localPosition = {0, 1, 0};
        // The effect belongs to a marker one metre above the bench, so the sparks must appear
        // there and not at the bench's centre.
        prop->effects.push_back({false, sparksAt, "Test/Sparks", "bang"});
        return prop;
    }
    // The player's car, 6 m before `target` along z and driving at it.
    static Rigidbody* CarAt(Vector3 target, float speed) {
        GameObject* car = GameObject::Create("Car");
        car->tag = "Player";
        // The car is 4 m long and the bench 1 m deep, so 6 m between centres leaves 3.5 m to
        // drive. That takes about 0.2 s at 20 m/s and 0.7 s at 5 m/s, well inside the 120 frames
        // the tests wait.
        car->transform().localPosition = target - Vector3{0, 0, 6};
        car->AddComponent<BoxCollider>()->size = {1.8f, 1, 4};
        auto* body = car->AddComponent<Rigidbody>();
        body->mass = 1200;
        // There is no ground in these scenes; without this the car would drop away and miss its
        // target.
        body->useGravity = false;
        body->setVelocity({0, 0, speed});
        return body;
    }
    static int Voices() { return AudioSystem::mixer().voiceCount(); }

    Ref<GameObject> plank;
};

TEST_F(StreetPropTest, APropStandsStillUntilThePlayerComesNear) {
    CollisionDestroy* prop = nullptr;
    GameObject* near = nullptr;
    LoadSceneNow("Map", [&] {
        // The bench hangs at a height of 5 with nothing below it, so a body left to gravity would
        // have fallen over a metre in the 30 frames that follow.
        prop = Bench({0, 5, 0}, 10);
        near = GameObject::Create("Near", &prop->transform());
        near->transform().localPosition = {0, 0, -5};
        auto* zone = near->AddComponent<BoxCollider>();
        zone->size = {4, 2, 3};
        zone->isTrigger = true;
        near->AddComponent<PreCollisionTrigger>();
    });
    Frames(30);
    EXPECT_NEAR(prop->transform().position().y, 5, 1e-4) << "kinematic: it does not fall";
    ASSERT_EQ(prop->bodies.size(), 1u);
    GameObject* walker = GameObject::Create("Walker");  // not the player: nothing changes
    walker->transform().localPosition = {0, 5, -5};
    walker->AddComponent<SphereCollider>();
    walker->AddComponent<Rigidbody>()->useGravity = false;
    Frames(3);
    EXPECT_TRUE(prop->bodies[0]->isKinematic);
    Destroy(walker);
    Rigidbody* car = CarAt({0, 5, -5}, 0);
    // CarAt() places the car 6 m further back, so it is moved into the zone by hand. Its front
    // then reaches z = -3 and the bench starts at -0.5, so it is the zone and not a touch that
    // lets the body loose.
    car->setPosition({0, 5, -5});
    Frames(3);
    EXPECT_FALSE(prop->bodies[0]->isKinematic) << "let loose for the hit";
}

TEST_F(StreetPropTest, OnlyAFastHitBreaksThePropButAnyHitRemovesIt) {
    struct Case {
        float carSpeed;
        bool breaks;
    };
    // The bench needs a speed of 10 to break, and the two rows lie on either side of it. The car
    // hits in both, so the removal after five seconds must happen in both.
    for (Case c : {Case{20, true}, Case{5, false}}) {
        CollisionDestroy* prop = nullptr;
        LoadSceneNow("Map", [&] {
            prop = Bench({0, 0, 0}, 10);
            CarAt({0, 0, 0}, c.carSpeed);
        });
        // Any prop hit turns the flag on, fast or slow, which makes it the signal that contact has
        // happened. It is cleared at the end of the row so that the next one waits for its own
        // hit.
        ASSERT_TRUE(FramesUntil([&] { return CollisionDestroy::playNow; }, 120)) << "hit at " << c.carSpeed;
        Frames(2);
        EXPECT_EQ(plank.get() == nullptr, c.breaks) << "hit at " << c.carSpeed;
        GameObject* sparks = GameObject::Find("Sparks");
        EXPECT_EQ(sparks != nullptr, c.breaks);
        if (sparks) {
            // Half a metre is allowed because the bench, and the marker with it, is already being
            // pushed when the sparks appear.
            EXPECT_LT(Vector3::Distance(sparks->transform().position(), {0, 1, 0}), 0.5f);
        }
        ASSERT_EQ(prop->effects.size(), 1u);
        EXPECT_EQ(prop->effects[0].hasPlayed, c.breaks);
        // With the two frames above this is just over 4 s after the hit, when the prop must still
        // be there; 70 more frames make about 5.2 s, when it must be gone.
        Frames(60 * 4);
        EXPECT_TRUE(prop->gameObject().activeSelf());
        Frames(70);
        EXPECT_FALSE(prop->gameObject().activeSelf()) << "gone 5 s after the hit at " << c.carSpeed;
        CollisionDestroy::playNow = false;
    }
}

TEST_F(StreetPropTest, TheFirstPropHitOfTheRunIsSilentAndEveryLaterOneSoundsOnce) {
    CollisionDestroy* first = nullptr;
    CollisionDestroy* second = nullptr;
    LoadSceneNow("Map", [&] {
        // A breaking speed of 1000 is far out of reach, so neither bench breaks and the one sound
        // that can be heard is the prop's own and not that of its effect.
        first = Bench({0, 0, 0}, 1000);
        CarAt({0, 0, 0}, 5);
        second = Bench({20, 0, 0}, 1000);
        // Starting 9 m away instead of 6 leaves 6.5 m to drive, about 1.3 s against 0.7 s for the
        // other car, so the order of the two hits is certain.
        CarAt({20, 0, 0}, 5)->setPosition({20, 0, -9});  // a little later
    });
    ASSERT_TRUE(FramesUntil([&] { return CollisionDestroy::playNow; }, 120));
    EXPECT_FALSE(first->playedAudio);
    EXPECT_EQ(Voices(), 0);
    ASSERT_TRUE(FramesUntil([&] { return second->playedAudio; }, 120));
    EXPECT_EQ(Voices(), 1);
    EXPECT_FALSE(first->playedAudio) << "the silent prop stays silent";
}

TEST_F(StreetPropTest, AClankingPropSoundsOnEveryContact) {
    LoadSceneNow("Map", [&] {
        GameObject* bin = GameObject::Create("Bin");
        bin->AddComponent<BoxCollider>();
        // This component does not wait for an earlier hit: the shared flag is still off from the
        // fixture, yet the first contact must give a voice.
        bin->AddComponent<defaultAudio>()->audioEffects = {"bang"};
        CarAt({0, 0, 0}, 5);
    });
    ASSERT_TRUE(FramesUntil([] { return Voices() == 1; }, 120));
}

}  // namespace
}  // namespace crumple::test
