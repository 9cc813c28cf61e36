#pragma once
// The police and the traffic on the pieces of tests/fixtures/traffic: the game's classes and
// cars, a profile and a session, a fixed seed, and a stand-in for the player's car that the
// test moves about (a kinematic box tagged "Player" with a car controller, so that it counts
// among the vehicles the AI drivers look for).
#include <string>

#include "game/progression/game_data.h"
#include "game/vehicle/damage_events.h"
#include "tests/game/vehicle/cars_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {

class PoliceTrafficTest : public CarsTest {
protected:
    PoliceTrafficTest() {
        GameObject::Create("GameData")->AddComponent<GameData>();
        Session();
        DamageEvents::Clear();
        UseGameScenes();
    }
    ~PoliceTrafficTest() override { DamageEvents::Clear(); }

    // A live scene of the named pieces ("ground", "police", "traffic").
    void Pieces(std::initializer_list<const char*> names) {
        std::vector<std::string> files;
        for (const char* n : names) files.push_back(Piece(n));
        LoadSceneNow("PoliceTraffic" + std::to_string(++scenes_), [files] {
            for (const std::string& f : files) BuildFile(f);
        });
    }
    static std::string Piece(const std::string& name) { return "../tests/fixtures/traffic/" + name; }

    static GameObject* PlayerStandIn(Vector3 at) {
        GameObject* p = GameObject::Create("Player");
        p->tag = "Player";
        p->transform().localPosition = at;
        auto* rb = p->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        p->AddComponent<BoxCollider>()->size = {1.8f, 1.4f, 4};
        p->AddComponent<VehicleController>();
        return p;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    int scenes_ = 0;
};

}  // namespace crumple::test
