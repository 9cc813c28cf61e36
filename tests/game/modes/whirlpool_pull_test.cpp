// The whirlpool's pull on bodies moving in its volume: towards its axis and round it, weaker in
// its eye, on cars only, once per car however many of its colliders are inside.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/whirlpool_pull.h"
#include "platform/physics.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

class WhirlpoolPullTest : public EngineTest {
protected:
    // A 40 m trigger box round `at` with the pull.
    static WhirlpoolPull* Whirlpool(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Whirlpool");
        go->transform().localPosition = at;
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {40, 10, 40};
        box->isTrigger = true;
        auto* pull = go->AddComponent<WhirlpoolPull>();
        pull->pull = 4;
        pull->swirl = 2;
        pull->coreRadius = 4;
        return pull;
    }
    // A weightless ball with a body, `extra` more colliders on children.
    static Rigidbody* Ball(Vector3 at, const std::string& tag = "Player", int extra = 0) {
        GameObject* go = GameObject::Create("Ball");
        go->tag = tag;
        go->transform().localPosition = at;
        go->AddComponent<SphereCollider>();
        for (int i = 0; i < extra; ++i) {
            GameObject* part = GameObject::Create("Part", &go->transform());
            part->transform().localPosition = {0, 0, 0.2f * (i + 1)};
            part->AddComponent<SphereCollider>()->radius = 0.3f;
        }
        auto* body = go->AddComponent<Rigidbody>();
        body->mass = 3;
        body->useGravity = false;
        return body;
    }
};

TEST_F(WhirlpoolPullTest, DrawsCarsInAndRoundOnlyCarsOnlyOnce) {
    struct Case {
        const char* what;
        Vector3 at;
        const char* tag;
        int extraColliders;
        Vector3 velocity;  // after half a second
    };
    // East of the axis: inwards is -x, counter-clockwise on the map is +z. Two metres out, in
    // the eye, the pull is half as strong.
    const Case cases[] = {
        {"a car 10 m east", {10, 0, 0}, "Player", 0, {-2, 0, 1}},
        {"a bot 10 m north", {0, 0, 10}, "AI", 0, {-1, 0, -2}},
        {"a car of three colliders", {10, 0, 0}, "Player", 2, {-2, 0, 1}},
        {"a car in the eye", {2, 0, 0}, "Player", 0, {-1, 0, 0.5f}},
        {"a barrel", {10, 0, 0}, "Untagged", 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* ball = nullptr;
        LoadSceneNow("Whirlpool", [&] {
            Whirlpool();
            ball = Ball(c.at, c.tag, c.extraColliders);
        });
        Frames(31);  // the first step finds it inside, 30 more pull it
        Vector3 v = ball->velocity();
        EXPECT_LT(Vector3::Distance(v, c.velocity), 0.15f) << c.what << ": " << v.x << " " << v.y << " " << v.z;
    }
}

TEST_F(WhirlpoolPullTest, LetsGoOfWhatLeavesAndOfWhatIsDestroyed) {
    WhirlpoolPull* pool = nullptr;
    Rigidbody *leaving = nullptr, *destroyed = nullptr;
    LoadSceneNow("Whirlpool", [&] {
        pool = Whirlpool();
        leaving = Ball({10, 0, 0});
        destroyed = Ball({-10, 0, 0});
    });
    Frames(2);
    ASSERT_EQ(pool->Bodies().size(), 2u);
    leaving->setPosition({100, 0, 0});
    leaving->setVelocity({});
    Destroy(&destroyed->gameObject());
    Frames(3);
    EXPECT_TRUE(pool->Bodies().empty());
    Vector3 drift = leaving->velocity();
    Frames(30);
    EXPECT_LT(Vector3::Distance(leaving->velocity(), drift), 1e-3f) << "no pull once it is out";
}

}  // namespace
}  // namespace crumple::test
