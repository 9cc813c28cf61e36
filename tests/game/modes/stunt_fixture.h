#pragma once
// A profile and the free ride's play screen in a scene of their own, with a stunt counter on
// a bare car object. Steps are fed to the counter directly at the physics rate, so each test
// says exactly when the car drifts, flies or is hit.
#include "game/modes/score_canvas.h"
#include "game/modes/score_counter.h"
#include "game/modes/top_bar.h"
#include "tests/game/progression/game_data_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {

class StuntTest : public ProfileTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        NewProfile();
        UseGameScenes();
        LoadSceneNow("StuntTest", [] { BuildFile("layouts/play_screen"); });
        car = GameObject::Create("PlayerCar")->AddComponent<ScoreCounter>();
        Frames(1);
    }

    // Steps of the given length of game time in one state.
    void Drift(float seconds) { Steps(seconds, true, false); }
    void Fly(float seconds) { Steps(seconds, false, true); }
    void Idle(float seconds) { Steps(seconds, false, false); }
    void Steps(float seconds, bool drifting, bool airborne) {
        int n = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < n; ++i) car->Step(kStep, drifting, airborne);
    }
    // Enough plain driving to close any combo.
    void CloseCombo() { Idle(3.2f); }

    static bool PopupShown() { return ScoreCanvas::Instance->PreviousScore->gameObject().activeSelf(); }

    ScoreCounter* car = nullptr;
};

}  // namespace crumple::test
