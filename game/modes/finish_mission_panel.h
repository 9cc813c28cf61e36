#pragma once
// The end of a trial run: the trial's number, the race time, what the run paid, the best star
// count ever stored for the trial, a rewarded ad that pays the reward once more, and the way
// on: keep driving on the map, restart, the next trial of the map, or the garage.
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MissionController;

class FinishMissionPanel : public Component {
public:
    static void Describe(ComponentClass<FinishMissionPanel>& c);
    static constexpr const char* DoubleRewardPlacement = "[FinishMissionPanel].DoubleReward()";

    Ref<Text> Title, PlayerTimeText, PlayerRewardText;
    Ref<GameObject> RewardTextObject;
    Color StarOn{1, 0.78f, 0.1f, 1}, StarOff{0.25f, 0.25f, 0.3f, 1};  // a star earned and one not
    Ref<Image> Star1, Star2, Star3;
    Ref<GameObject> DoubleRewardButton, DoubledRewardText;
    Ref<MissionController> _controller;
    Ref<Animator> _animator;
    bool RewardDoubled = false;
    Ref<GameObject> ExitTrialButton, RetryTrialButton, SpObject;

    // The map scene and its trial count for the garage's trial list the player came from;
    // none for a list that is not a map's trials.
    struct TrialMap {
        std::string scene;
        int trialsCount;
    };
    static std::optional<TrialMap> MapOf(int lastMap);

    void ShowFinishMissionPanel(MissionController& controller);
    void HideFinishMissionPanel();

    // Buttons.
    void MenuButton();
    void RestartButton();
    void DoubleReward();
    void ContinueButton();  // the next trial
    void KeepDrivingButton();  // stays on the map in free ride
    void CompleteMethod();  // the rewarded ad was watched to the end

    // The double-reward button: it grows in after a pause, then pulses until it is pressed.
    static constexpr float kDoubleDelay = 2.5f, kDoubleGrow = 1, kPulse = 1, kPulseScale = 0.8f;

private:
    void AnimateDoubleButton();
    void StopDoubleButton();
};

}  // namespace crumple
