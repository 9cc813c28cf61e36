#pragma once
// The game's cars on a flat arena: a clean engine, a store in a temp folder, the game's data
// files and the car and rim templates, a fixed seed.
#include <gtest/gtest.h>

#include <string>

#include "game/content/car_templates.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_stats.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/vehicle.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {

class CarsTest : public EngineTest {
protected:
    CarsTest() {
        Assets::Clear();
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/data");
        RegisterCarTemplates();
        Random::InitState(11);
        VehicleRegistry::setAutoRegisterPlayerVehicles(false);
        Log::SetCapture(true);
        Log::ClearCapture();
    }
    ~CarsTest() override {
        Log::SetCapture(false);
        Engine::Reset();
        Assets::Clear();
    }

    // A live scene with a 2 km square of flat ground.
    void Arena() {
        LoadSceneNow("Arena", [] {
            GameObject* ground = GameObject::Create("Ground");
            ground->transform().localPosition = {0, -0.5f, 0};
            ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        });
    }
    static GameObject* Car(const std::string& name, Vector3 at = {}) {
        GameObject* car = Assets::Instantiate("GameReadyCars/" + name);
        if (car) car->transform().localPosition = at;
        return car;
    }
    static SessionData& Session() {
        if (!SessionData::Instance) GameObject::Create("SessionData")->AddComponent<SessionData>();
        return *SessionData::Instance;
    }
    static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }

    ScopedPrefs prefs;
};

}  // namespace crumple::test
