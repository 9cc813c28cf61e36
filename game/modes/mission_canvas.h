#pragma once
// Every play scene's mode canvas. The parts every mode uses live here: the race clock and
// the two groups of play-screen elements, those hidden while a start or finish panel is up
// (Things2Hide) and those hidden once the player's car is wrecked (Things2HideAtGameOver).
// The static operations act on the scene's canvas and do nothing without one.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MissionCanvas : public Component {
public:
    static void Describe(ComponentClass<MissionCanvas>& c);
    static inline MissionCanvas* Instance = nullptr;

    Ref<Text> MissionTimer;
    std::vector<Ref<GameObject>> Things2Hide;
    std::vector<Ref<GameObject>> Things2HideAtGameOver;

    // The race clock as minutes, seconds and hundredths, two digits each: "01:05:25".
    static std::string RaceTimeText(float seconds);
    static void UpdateTimerText(float time);
    static void ShowThings2Hide();
    static void HideThings2Hide();
    static void ShowGameOverThings();
    static void HideGameOverThings();
};

}  // namespace crumple
