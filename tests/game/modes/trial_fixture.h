#pragma once
// The trials on a small track of the tests' own (tests/fixtures/trials/TrialTrack.json, added
// to a copy of the game's data): a flat yard, the free ride's common layout, one coin, a trial
// of four markers and one of two. The trial stars are stored for the City's trial list.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/modes/mission_controller.h"
#include "game/modes/missions_container.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "platform/engine/scene_files.h"
#include "platform/physics.h"
#include "platform/services.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/recording_services.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {

class TrialTest : public DamageTest {
protected:
    static constexpr auto kMap = SessionData::LastMapChoosePosition::Trials_City;

    TrialTest() {
        namespace fs = std::filesystem;
        content = dir.path() / "content";
        fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
        fs::copy_file(fs::path(CRUMPLE_SOURCE_DIR) / "tests/fixtures/trials/TrialTrack.json",
                      content / "scenes/TrialTrack.json");
        nlohmann::ordered_json list = nlohmann::ordered_json::parse(std::ifstream(content / "scenes.json"));
        list["scenes"].push_back({{"name", "TrialTrack"}, {"file", "scenes/TrialTrack"}});
        std::ofstream(content / "scenes.json") << list.dump(2);
        Assets::SetDataRoot(content.string());
        Services::SetAnalytics(&analytics);
        Session().LastMap = kMap;
    }
    ~TrialTest() override {
        Services::SetAnalytics(nullptr);
        SceneFiles::ForgetFiles();
    }

    // The track, optionally sent there by the garage to start trial `mission`.
    void Open(int mission = 0) {
        Session().StartMission = mission != 0;
        SessionData::Mission2Start = mission;
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene("TrialTrack"));
        Frames(30);
        ASSERT_TRUE(MissionsContainer::Instance);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
    }
    static MissionController* Trial(int id) { return MissionsContainer::Instance->Find(id); }
    static VehicleController* Car() { return CarContainer::Instance->currCarControllerV3(); }
    static Vector3 CarAt() { return CarContainer::Instance->currCar->transform().position(); }
    // Puts the car down on a spot (its trigger volumes reach it there) and lets it settle.
    void DropCarAt(Vector3 at, int frames = 20) {
        Rigidbody* rb = CarContainer::Instance->currCar->GetComponent<Rigidbody>();
        rb->setPosition(at + Vector3{0, 0.7f, 0});
        rb->setVelocity({});
        Frames(frames);
    }
    static Vector3 Marker(const std::string& path) { return GameObject::FindByPath(path)->transform().position(); }
    // From the start panel through the countdown to "GO!".
    void StartRace(MissionController& mc) {
        mc.StartMission();
        ASSERT_TRUE(FramesUntil([&] { return mc.MissionInProgress(); }, 4 * 60));
    }

    TempDir dir;
    std::filesystem::path content;
    RecordingAnalytics analytics;
};

}  // namespace crumple::test
