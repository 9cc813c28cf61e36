#pragma once
// The quest window's countdown to the next daily set: "hh:mm:ss" of the 24 hours since the
// last set was drawn, and a new set once they have passed.
#include "game/quests/quest_clock.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class NewQuestsTimer : public Component {
public:
    static void Describe(ComponentClass<NewQuestsTimer>& c);
    static constexpr float refreshTime = 0.3f;

    Ref<Text> timerText;  // scene-configured
    quest_clock::TimePoint savedTime{};
    float currentTime = 0;

    void OnEnable() override;
    void Update() override;

    // Draws the next daily set when its time has come: stamps now and rebuilds the quests.
    // The quest manager asks on every scene change too, so the day turns with the window shut.
    static bool RefreshIfDue();

private:
    void Refresh();
};

}  // namespace crumple
