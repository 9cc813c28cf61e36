#pragma once
// A profile on its own: a clean engine, a store in a temp folder, the game's data files,
// recorded analytics, a scripted game-services account and the log captured.
#include <gtest/gtest.h>

#include <string>

#include "game/progression/game_data.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "runtime/services/json_localization.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fake_game_services.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {

class ProfileTest : public EngineTest {
protected:
    ProfileTest() : words_(std::string(CRUMPLE_SOURCE_DIR) + "/data/localization") {
        Assets::Clear();
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/data");
        Services::SetAnalytics(&analytics);
        Services::SetLocalization(&words_);
        Random::InitState(7);
        Log::SetCapture(true);
        Log::ClearCapture();
    }
    ~ProfileTest() override {
        Log::SetCapture(false);
        Services::SetAnalytics(nullptr);
        Services::SetLocalization(nullptr);
        Assets::Clear();
    }

    // A newly created profile, as the loading scene makes it (not yet initialised).
    GameData* NewProfile() {
        GameObject::Create("GameData")->AddComponent<GameData>();
        return GameData::Instance;
    }
    // The profile of a later run: the old one is gone and the store reopened.
    GameData* RestartProfile() {
        if (GameData::Instance) Destroy(&GameData::Instance->gameObject());
        Frames(1);
        prefs.Reopen();
        return NewProfile();
    }
    // Init, then frames until cloud start-up has finished (false if it never does).
    bool InitAndSettle(int maxFrames = 600) {
        GameData::Instance->Init();
        return FramesUntil([] { return GameData::Instance->_cloudInitComplete; }, maxFrames);
    }
    static bool Logged(const std::string& text) { return Log::Captured().find(text) != std::string::npos; }
    static int TimesLogged(const std::string& text) {
        std::string log = Log::Captured();
        int n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
        return n;
    }

    ScopedPrefs prefs;
    ScopedGameServices services;
    FakeGameServices& cloud = services.fake;
    RecordingAnalytics analytics;

private:
    JsonLocalization words_;
};

}  // namespace crumple::test
