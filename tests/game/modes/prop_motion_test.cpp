// The map's moving dressing on a live scene: rotators, ping-pong movers, blinking lamps,
// timed removal and the switches that pick what a map shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/modes/activate_objects_if_scene.h"
#include "game/modes/activate_random_object.h"
#include "game/modes/crane_rotate.h"
#include "game/modes/light_blink.h"
#include "game/modes/move_position.h"
#include "game/modes/move_rigidbody.h"
#include "game/modes/rotate_game_obj.h"
#include "game/modes/rotate_rigidbody.h"
#include "game/modes/self_destruction_by_timer.h"
#include "game/modes/sky_rotate.h"
#include "game/modes/tween_position.h"
#include "game/modes/tween_rotation.h"
#include "game/modes/wind_rotate.h"
#include "game/progression/session_data.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Builds small scenes in code, runs them for a set time and checks how far each prop has turned,
// moved, blinked or gone. Each test sets a component's fields inside the scene builder, before it
// asks for any frames, then steps time and reads the result off the objects. Open hands back the
// object its builder made, and Play rounds seconds to whole frames, so 0.25 s is 15 frames. Tests
// with several cases load the scene afresh for each one, so no prop carries its motion over.
class PropMotionTest : public EngineTest {
protected:
    // A scene with one object built by `make`, which is returned.
    template <typename Make>
    GameObject* Open(Make make) {
        // The builder writes to this local by reference, so it must have run by the time
        // LoadSceneNow returns, or the caller would get null.
        GameObject* made = nullptr;
        LoadSceneNow("Map", [&] { made = make(); });
        return made;
    }
    // Seconds of play at 60 frames a second.
    void Play(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

// Two rotations agree when they turn every axis the same way.
void ExpectSameTurn(Quaternion actual, Quaternion expected, const std::string& what) {
    // Compares what the turns do to the axes, not the four components, because q and -q are the
    // same turn. A gap of 0.03 on a unit axis is about 1.7 degrees, while one frame at 200 degrees
    // a second is 3.3, so for the fastest rotator even one frame too many or too few fails.
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        EXPECT_LT(Vector3::Distance(actual * axis, expected * axis), 0.03f) << what;
    }
}

TEST_F(PropMotionTest, RotatorsTurnAboutTheirOwnAxisByTheirRate) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        Vector3 expectedAfterOneSecond;  // Euler degrees, one axis
    };
    // Over one second the expected angle equals the rate that was set. WindRotate is given no
    // rate, so its 200 degrees pins the component's default.
    const Case cases[] = {
        {"CraneRotate", [](GameObject& g) { g.AddComponent<CraneRotate>()->speed = 90; }, {0, 90, 0}},
        {"SkyRotate", [](GameObject& g) { g.AddComponent<SkyRotate>()->speed = -30; }, {0, 0, -30}},
        {"WindRotate", [](GameObject& g) { g.AddComponent<WindRotate>(); }, {200, 0, 0}},
        {"RotateGameObj", [](GameObject& g) { g.AddComponent<RotateGameObj>()->m_EulerAngleVelocity = {0, 0, 45}; },
         {0, 0, 45}},
        {"RotateRigidbody",
         [](GameObject& g) {
             g.AddComponent<BoxCollider>();
             g.AddComponent<RotateRigidbody>()->m_EulerAngleVelocity = {0, -60, 0};
         },
         {0, -60, 0}},
    };
    // Tilted first, so a turn about the world's axes would show.
    const Quaternion tilt = Quaternion::Euler(30, 0, 0);
    for (const Case& c : cases) {
        GameObject* go = Open([&] {
            GameObject* g = GameObject::Create(c.name);
            g->transform().localRotation = tilt;
            c.add(*g);
            return g;
        });
        Play(1);
        Vector3 e = c.expectedAfterOneSecond;
        // With the tilt on the left, the expected turn is about the object's own axes. For the 90
        // degree yaw this takes forward to plain right, while a turn about the world's axis would
        // leave it half a unit up or down. WindRotate turns about the tilt's own axis, so there
        // both orders agree.
        ExpectSameTurn(go->transform().rotation(), tilt * Quaternion::Euler(e.x, e.y, e.z), c.name);
    }
}

TEST_F(PropMotionTest, ARotatingBodyIsKinematicAndWeightless) {
    GameObject* go = Open([] {
        GameObject* g = GameObject::Create("Turntable");
        g->transform().localPosition = {0, 5, 0};
        g->AddComponent<BoxCollider>();
        g->AddComponent<RotateRigidbody>()->m_EulerAngleVelocity = {0, 10, 0};
        return g;
    });
    Play(1);
    // The builder adds only a collider and RotateRigidbody, so a body found here came with the
    // rotator.
    Rigidbody* body = go->GetComponent<Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    // Under ordinary gravity a free body would drop about 4.9 m in this second, nearly the whole
    // height.
    EXPECT_NEAR(go->transform().position().y, 5, 1e-4) << "it does not fall";
}

TEST_F(PropMotionTest, ALoopingMoverGoesThereWaitsAndComesBack) {
    GameObject* go = Open([] {
        GameObject* g = GameObject::Create("Lift");
        // Loop is left at its default here; the one-way test has to switch it off.
        auto* mover = g->AddComponent<TweenPosition>();
        mover->StartPosition = {0, 0, 0};
        mover->FinishPosition = {0, 10, 0};
        mover->Duration = 2;
        mover->DelayAtFinishPosition = 1;
        return g;
    });
    struct Seen {
        double at;  // seconds since the start
        float height;
    };
    // 2 s up, 1 s waiting, 2 s down, 1 s waiting, up again.
    const Seen seen[] = {{1, 5}, {2.5, 10}, {4, 5}, {5.5, 0}, {7, 5}};
    // The table holds times since the start while Play takes a duration, so each step plays only
    // the gap: 1 s, then 1.5 s each time. The mover averages 5 units a second, so the 0.4
    // tolerance allows about five frames of drift.
    double now = 0;
    for (const Seen& s : seen) {
        Play(s.at - now);
        now = s.at;
        EXPECT_NEAR(go->transform().position().y, s.height, 0.4f) << "at " << s.at << " s";
    }
}

TEST_F(PropMotionTest, MovePositionSwingsAroundWhereItStood) {
    GameObject* go = Open([] {
        GameObject* g = GameObject::Create("Swing");
        g->transform().localPosition = {5, 1, 5};
        auto* mover = g->AddComponent<MovePosition>();
        mover->PosDelta = {2, 0, 0};
        return g;
    });
    // The swing is centred on the starting x of 5. The first frame puts it at 5 + 2 = 7, and a
    // second later it is at the other end, 5 - 2 = 3. PosDelta has no z part, so z must hold
    // almost exactly.
    Frames(1);
    EXPECT_NEAR(go->transform().position().x, 7, 0.1f) << "it jumps to the start";
    Play(1);
    EXPECT_NEAR(go->transform().position().x, 3, 0.1f);
    EXPECT_NEAR(go->transform().position().z, 5, 1e-4);
}

TEST_F(PropMotionTest, AOneWayMoverStartedAgainWhileMovingCarriesOn) {
    TweenPosition* mover = nullptr;
    GameObject* go = Open([&] {
        GameObject* g = GameObject::Create("Gate");
        mover = g->AddComponent<TweenPosition>();
        mover->StartPosition = {0, 0, 0};
        mover->FinishPosition = {4, 0, 0};
        mover->Loop = false;
        mover->Duration = 2;
        return g;
    });
    Play(1);
    EXPECT_TRUE(mover->isMoving);
    float halfway = go->transform().position().x;
    EXPECT_NEAR(halfway, 2, 0.2f);
    // Play during a move must leave that move running. A restart would put the gate near 0 on the
    // next frame, well below the halfway mark of about 2.
    mover->Play();
    Frames(1);
    EXPECT_GT(go->transform().position().x, halfway) << "no jump back to the start";
    // One second, one frame and 1.5 s come to just over 2.5 s, past the Duration of 2, so the move
    // has ended.
    Play(1.5);
    EXPECT_FALSE(mover->isMoving);
    EXPECT_NEAR(go->transform().position().x, 4, 1e-4);
    Play(2);
    EXPECT_NEAR(go->transform().position().x, 4, 1e-4) << "one way: it stays";
    mover->Play();  // done, so a new move begins at the start
    // At about 2 units a second one frame covers some 0.03, so a position under 0.2 shows that the
    // gate left its finish at 4 and began again.
    Frames(1);
    EXPECT_LT(go->transform().position().x, 0.2f);
    EXPECT_TRUE(mover->isMoving);
}

TEST_F(PropMotionTest, BodyMoversDriveAKinematicBody) {
    GameObject* platform = nullptr;
    GameObject* door = nullptr;
    LoadSceneNow("Map", [&] {
        platform = GameObject::Create("Platform");
        platform->AddComponent<BoxCollider>();
        auto* move = platform->AddComponent<MoveRigidbody>();
        // No duration is set, so reaching z = 10, half of the 20 units, after half a second relies
        // on the component's default.
        move->StartPosition = {0, 2, 0};
        move->FinishPosition = {0, 2, 20};
        door = GameObject::Create("Door");
        door->AddComponent<BoxCollider>();
        auto* turn = door->AddComponent<TweenRotation>();
        turn->StartRotation = {0, 0, 0};
        turn->FinishRotation = {0, 270, 0};
        turn->Duration = 3;
    });
    Play(0.5);
    Rigidbody* platformBody = platform->GetComponent<Rigidbody>();
    ASSERT_TRUE(platformBody);
    EXPECT_TRUE(platformBody->isKinematic);
    EXPECT_NEAR(platform->transform().position().z, 10, 0.5f);
    EXPECT_NEAR(platform->transform().position().y, 2, 1e-4);
    Play(1.5);  // two thirds of the turn: each angle is blended, so it went the long way
    Rigidbody* doorBody = door->GetComponent<Rigidbody>();
    ASSERT_TRUE(doorBody);
    EXPECT_TRUE(doorBody->isKinematic);
    EXPECT_FALSE(doorBody->useGravity);
    // By now 0.5 + 1.5 = 2 s of the 3 have passed, and 270 * 2/3 is 180. A blend along the
    // shortest arc would head for -90 instead and stand at -60.
    ExpectSameTurn(door->transform().rotation(), Quaternion::Euler(0, 180, 0), "door");
}

TEST_F(PropMotionTest, ATimedObjectGoesAfterItsTimeCountedFromEachEnabling) {
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> popup = Open([] {
        GameObject* g = GameObject::Create("Popup");
        g->AddComponent<SelfDestructionByTimer>()->AutoDestrTime = 2;
        return g;
    });
    Play(1);
    popup->SetActive(false);
    Play(2);
    ASSERT_TRUE(popup) << "switched off, its time stands";
    // Enabling starts the count again from zero. Had the first second still counted, the popup
    // would go 1 s from here; instead it lives through 1.9 s and is gone by 2.1 s.
    popup->SetActive(true);
    Play(1.9);
    EXPECT_TRUE(popup);
    Play(0.2);
    EXPECT_FALSE(popup);
}

TEST_F(PropMotionTest, LampsBlinkTogetherOrInTurns) {
    for (bool alternate : {false, true}) {
        std::vector<GameObject*> lamps;
        LoadSceneNow("Map", [&] {
            auto* blink = GameObject::Create("Sign")->AddComponent<lightBlink>();
            blink->blinkTime = 0.5f;
            blink->alternateBlink = alternate;
            for (int i = 0; i < 4; ++i) {
                lamps.push_back(GameObject::Create("Lamp" + std::to_string(i)));
                blink->blinkLight.emplace_back(lamps.back());
            }
        });
        auto pattern = [&] {
            std::string s;
            for (GameObject* lamp : lamps) s += lamp->activeSelf() ? '1' : '0';
            return s;
        };
        // The samples fall at 0.25, 0.75 and 1.25 s, midway between the switches at each 0.5 s, so
        // a frame of drift cannot change the pattern.
        Play(0.25);
        EXPECT_EQ(pattern(), alternate ? "1010" : "1111");
        Play(0.5);
        EXPECT_EQ(pattern(), alternate ? "0101" : "0000");
        Play(0.5);
        EXPECT_EQ(pattern(), alternate ? "1010" : "1111");
    }
}

TEST_F(PropMotionTest, MapOnlyDressingShowsOnItsMapAlone) {
    struct Case {
        const char* session;
        bool startsActive;
        bool shown;
    };
    // The starting state must not matter: the matching name shows the object even if it began
    // switched off, and another name or an empty one hides it even if it began switched on.
    const Case cases[] = {{"City", false, true}, {"City", true, true}, {"NEWFREEMODE", true, false}, {"", true, false}};
    for (const Case& c : cases) {
        // The switch goes by this session name and not by the loaded scene, which is called "Map"
        // in every case.
        SessionData::LegacyMapName = c.session;
        GameObject* dressing = nullptr;
        LoadSceneNow("Map", [&] {
            dressing = GameObject::Create("CityOnly");
            dressing->SetActive(c.startsActive);
            auto* when = GameObject::Create("Switch")->AddComponent<ActivateObjectsIfScene>();
            when->SceneName = "City";
            when->SceneObjects = dressing;
        });
        Frames(1);
        EXPECT_EQ(dressing->activeSelf(), c.shown) << "session map \"" << c.session << "\"";
    }
    // The name is static and outlives the scene, so it is cleared for the tests that follow.
    SessionData::LegacyMapName.clear();
}

TEST_F(PropMotionTest, OneRandomObjectOfTheListIsShown) {
    std::set<int> picked;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        // Seeded before the scene loads, so the pick is the same on every run whenever the
        // component makes it.
        Random::InitState(seed);
        std::vector<GameObject*> options;
        LoadSceneNow("Map", [&] {
            auto* pick = GameObject::Create("Variety")->AddComponent<ActivateRandomObject>();
            for (int i = 0; i < 3; ++i) {
                options.push_back(GameObject::Create("Option" + std::to_string(i)));
                // All options start switched off, so one found active was switched on by the
                // component.
                options.back()->SetActive(false);
                pick->objects.emplace_back(options.back());
            }
        });
        Frames(1);
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (options[static_cast<std::size_t>(i)]->activeSelf()) {
                ++shown;
                picked.insert(i);
            }
        }
        EXPECT_EQ(shown, 1) << "seed " << seed;
    }
    EXPECT_EQ(picked.size(), 3u) << "each can be picked";
}

}  // namespace
}  // namespace crumple::test
