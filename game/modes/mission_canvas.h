#pragma once
// Every play scene's mode canvas: the screens of a trial run (preview, start panel, countdown,
// checkpoint progress, race clock, the two stars taken away as the limits pass, the
// wrong-direction warning, the finish panel), the coin progress of the map, and the two groups
// of play-screen elements, those hidden while a start or finish panel is up (Things2Hide) and
// those hidden once the player's car is wrecked (Things2HideAtGameOver). Other modes use the
// clock and the groups. The static operations act on the scene's canvas and do nothing
// without one; every element is optional.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MissionController;
class StartMissionPanel;
class FinishMissionPanel;

class MissionCanvas : public Component {
public:
    static void Describe(ComponentClass<MissionCanvas>& c);
    static inline MissionCanvas* Instance = nullptr;

    Ref<GameObject> PreviewMissionPanel;
    Ref<Text> PreviewMissionPanelTitle;
    Ref<Text> PreviewMissionPanelReward;
    Ref<GameObject> ProgressBack;
    Ref<Text> ProgressText;
    Ref<Text> MissionTimer;
    Ref<Text> TimerText;  // the countdown
    Ref<Animator> TimerTextAnimator;
    Ref<Image> Star3, Star2;
    Ref<crumple::StartMissionPanel> StartMissionPanel;
    Ref<crumple::FinishMissionPanel> FinishMissionPanel;
    Ref<GameObject> CoinsProgressBack;  // unset: the map's CoinsProgress
    Ref<GameObject> WrongDirectionPanel;
    Ref<Text> WrongDirectionTimerText;
    std::vector<Ref<GameObject>> Things2Hide;
    std::vector<Ref<GameObject>> Things2HideAtGameOver;

    void Awake() override;
    void Start() override;

    // The trial shown in the preview or being raced.
    static MissionController* CurrentMission();

    static void ShowPreviewMissionPanel(MissionController& mc);
    static void HidePreviewMissionPanel();
    void PreStartMission();  // preview panel's start button
    static void ShowStartMissionPanel();
    static void HideStartMissionPanel();
    static void UpdateCountdownTimerText(const std::string& text);
    static void HideCountdownTimerText();
    static void UpdateProgressText(int currCheckPoint, int totalCheckpoints);
    static void HideStar3();
    static void HideStar2();
    static void ShowWrongDirection(float timer);
    static void HideWrongDirection();
    static void ShowFinishMissionPanel();
    void FinishMission();      // finish panel's keep-driving button
    static void ExitMission();
    void TextExitMission();    // pause panel's exit-trial button
    static void ShowMapProgresses(bool show);
    static void HideMissionThings();

    // The race clock as minutes, seconds and hundredths, two digits each: "01:05:25".
    static std::string RaceTimeText(float seconds);
    static void UpdateTimerText(float time);
    // The race clock at zero, shown (a trial's start) or hidden (its end); with its star marks
    // for a timed trial, without for a derby, whose clock has no stars to earn.
    static void ShowRaceTimer(bool show, bool stars = true);
    static void ShowThings2Hide();
    static void HideThings2Hide();
    static void ShowGameOverThings();
    static void HideGameOverThings();
};

}  // namespace crumple
