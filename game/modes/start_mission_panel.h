#pragma once
// A prepared trial's start panel: its number, the two time limits and the rewards still to be
// earned, and the start button that begins the countdown. The pre-tutorial's trial shows only
// its one reward.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MissionController;

class StartMissionPanel : public Component {
public:
    static void Describe(ComponentClass<StartMissionPanel>& c);

    Ref<Text> Title, Time1, Time2, Time3;
    Ref<Text> Reward1, Reward2, Reward3;  // each in a row object of its own
    Ref<Animator> _animator;
    Ref<GameObject> Star1, Star3, SpObject;

    // A limit in whole minutes and seconds: 95 s reads "01:35:00".
    static std::string LimitText(int seconds);

    void ShowStartMissionPanel(MissionController& controller);
    void HideStartMissionPanel();
    void StartMissionButton();
    // The preview panel's start button: prepares the trial the car stands in.
    void PreStartMission();

private:
    Ref<MissionController> controller_;
};

}  // namespace crumple
