#pragma once
// The ramp-jump arena's rules on a yard of the tests' own (tests/fixtures/ramp_jump/
// RampJumpYard.json, added to a copy of the game's data) played through the whole game: the
// arena's common layout, the down-force and launch volumes along +z from the start, a
// sleeping crate worth 25, a pile of two crates worth 40 and a plain wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/modes/ramp_jump_game_controller.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "tests/support/game_run.h"
#include "tests/support/scene_paths.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {

class RampJumpTest : public ::testing::Test {
protected:
    static constexpr const char* kYard = "RampJumpYard";

    RampJumpTest() {
        namespace fs = std::filesystem;
        content = dir.path() / "content";
        fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
        fs::copy_file(fs::path(CRUMPLE_SOURCE_DIR) / "tests/fixtures/ramp_jump/RampJumpYard.json",
                      content / "scenes/RampJumpYard.json");
        nlohmann::ordered_json list = nlohmann::ordered_json::parse(std::ifstream(content / "scenes.json"));
        list["scenes"].push_back({{"name", kYard}, {"file", "scenes/RampJumpYard"}});
        std::ofstream(content / "scenes.json") << list.dump(2);
        // Straight to the garage: no first-run pre-tutorial.
        fs::create_directories(dir.path() / "data");
        std::ofstream(dir.path() / "data/remote_config.json") << R"({"EnablePreTutor": false})";
    }

    // The game from its start to the yard's start panel; `inGarage` runs before the yard loads.
    void Open(const std::function<void()>& inGarage = {}) {
        RunOptions options;
        options.contentDir = content.string();
        run = std::make_unique<GameRun>((dir.path() / "data").string(), options);
        ASSERT_TRUE(run->RunIntoGarage());
        if (inGarage) inGarage();
        SceneLoader::Instance->LoadLevelByName(kYard);
        ASSERT_TRUE(run->RunUntilScene(kYard)) << "in " << run->ActiveScene();
        run->Frames(2);
        ASSERT_TRUE(RampJumpGameController::Instance);
        ASSERT_TRUE(Car());
    }
    // Opened and off from the start panel.
    void OpenAndStart() {
        Open();
        ASSERT_TRUE(Press("RampJumpCanvas/StartGamePanel/StartButton"));
        run->Frames(2);
    }

    static RampJumpGameController& Game() { return *RampJumpGameController::Instance; }
    static VehicleController* Car() { return CarContainer::PlayerController(); }
    static Rigidbody* Body() { return Car()->rigidbody(); }
    static Vector3 CarAt() { return Car()->gameObject().transform().position(); }
    // Puts the car on the ground at (x, z) heading +z, rolling at kmh.
    static void Place(float x, float z, float kmh) {
        Body()->setPosition({x, 0.6f, z});
        Body()->setRotation(Quaternion{});
        Body()->setVelocity({0, 0, kmh / 3.6f});
        Body()->setAngularVelocity({});
    }
    // Held as a script holds them, until changed.
    static void Pedals(float throttle, float brake) {
        DriveControls controls;
        controls.throttle = throttle;
        controls.brake = brake;
        DriveInput::SetScripted(controls);
    }
    // Seconds of game time at the run's 30 frames a second.
    void Seconds(float s) { run->Frames(static_cast<int>(s * 30)); }
    template <typename Pred>
    bool SecondsUntil(Pred pred, float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) {
            if (pred()) return true;
            run->Frames(1);
        }
        return pred();
    }
    // Through the launch volume at kmh, then the frames until the launch.
    void LaunchAt(float kmh) {
        Place(0, 24, kmh);
        ASSERT_TRUE(SecondsUntil([] { return Game().launched; }, 3)) << "through the launch volume";
    }
    // Into the plain wall at kmh: the first crash.
    void CrashIntoWall(float kmh) {
        Place(-40, 55, kmh);
        ASSERT_TRUE(SecondsUntil([] { return !Car()->canControl; }, 4)) << "into the wall";
    }
    static int Popups() {
        GameObject* container = GameObject::FindByPath("RampJumpCanvas/PrevScoreContainer");
        return container ? static_cast<int>(container->transform().children().size()) : -1;
    }

    ~RampJumpTest() override { DriveInput::ClearScripted(); }

    TempDir dir;
    std::filesystem::path content;
    std::unique_ptr<GameRun> run;
};

}  // namespace crumple::test
