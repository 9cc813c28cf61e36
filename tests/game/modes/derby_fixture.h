#pragma once
// The derby on a small arena of the tests' own (tests/fixtures/derby/DerbyFixture.json, added
// to a copy of the game's data): a walled yard, the player's spawn point and seven for bots,
// two barrels, a bomb thrower waiting switched off, a fall-out volume, and the derby's common
// layout. The derby's quest reports are counted.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/modes/derby_bots_container.h"
#include "game/modes/derby_events.h"
#include "game/modes/game_over_panel.h"
#include "game/modes/start_derby_panel.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "platform/engine/scene_files.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {

class DerbyTest : public DamageTest {
protected:
    static constexpr std::string_view kPanel = "StartCanvas/StartDerbyPanel";
    static constexpr std::string_view kFight = "StartCanvas/StartDerbyPanel/StartButton";
    static constexpr std::string_view kMinus = "StartCanvas/StartDerbyPanel/OfflinePanel/Enemies/Change/MinusButton";
    static constexpr std::string_view kPlus = "StartCanvas/StartDerbyPanel/OfflinePanel/Enemies/Change/PlusButton";
    static constexpr std::string_view kEnemies = "StartCanvas/StartDerbyPanel/OfflinePanel/Enemies/Count";

    DerbyTest() {
        namespace fs = std::filesystem;
        content = dir.path() / "content";
        fs::copy(fs::path(CRUMPLE_SOURCE_DIR) / "data", content, fs::copy_options::recursive);
        fs::copy_file(fs::path(CRUMPLE_SOURCE_DIR) / "tests/fixtures/derby/DerbyFixture.json",
                      content / "scenes/DerbyFixture.json");
        nlohmann::ordered_json list = nlohmann::ordered_json::parse(std::ifstream(content / "scenes.json"));
        list["scenes"].push_back({{"name", "DerbyFixture"}, {"file", "scenes/DerbyFixture"}});
        std::ofstream(content / "scenes.json") << list.dump(2);
        Assets::SetDataRoot(content.string());
        GameData::Instance->LoadDerbyTrials();
        DerbyEvents::Clear();
        DerbyEvents::SendDerbyWin.Add([this] { ++reports["win"]; });
        DerbyEvents::SendDerbyWinNoBarrels.Add([this](bool barrel, bool won) {
            ++reports[barrel ? "barrel touched" : won ? "won without barrels" : "?"];
        });
        DerbyEvents::SendDerbyWinWithHP.Add([this](float hp) { winHp = hp; });
        DerbyEvents::SendBlowUpOnBarrel.Add([this] { ++reports["blown up"]; });
        Session().IsDerbyMode = true;
    }
    ~DerbyTest() override {
        DerbyEvents::Clear();
        SessionData::LegacyMapName.clear();
        SessionData::DerbyTrial2StartIndex = 0;
        SceneFiles::ForgetFiles();
    }

    // The arena, sent there by the garage for a free fight or (trial >= 0) a derby trial.
    void Open(int trial = -1) {
        Session().IsStartDerbyTrial = trial >= 0;
        SessionData::DerbyTrial2StartIndex = std::max(trial, 0);
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene("DerbyFixture"));
        Frames(10);
        ASSERT_TRUE(DerbyBotsContainer::Instance);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
    }
    void Fight() {
        ASSERT_TRUE(Press(kFight));
        Frames(2);
    }
    static DerbyBotsContainer& Derby() { return *DerbyBotsContainer::Instance; }
    static CarHealth& PlayerHealth() { return *CarContainer::Instance->currCar->GetComponent<CarHealth>(); }
    static void WreckAllBots() {
        for (const Ref<CarHealth>& bot : Derby().bots()) bot->WreckCar();
    }
    // Real seconds of frames (the win and the wreck wait in real time, whatever the slow motion).
    void RealSeconds(double seconds) { Frames(static_cast<int>(seconds * 60) + 2); }
    static bool GameOverShown() { return GameOverPanel::Instance && GameOverPanel::Instance->IsShown(); }

    TempDir dir;
    std::filesystem::path content;
    std::map<std::string, int> reports;
    float winHp = -1;
};

}  // namespace crumple::test
