#pragma once
// The garage's guided tour after the first car: start a trial of the arena series, come back,
// raise the four upgrades of the car to level 3 (free in that step), then start a derby trial.
// Each step shows a highlight over the button to press, above a dark backdrop; the skip
// button ends the tour. The step is stored, so the tour goes on across garage visits; the
// remote setting EnableTutor switches it off.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class TutorialHighlighter : public Component {
public:
    static void Describe(ComponentClass<TutorialHighlighter>& c);
    static inline TutorialHighlighter* Instance = nullptr;

    // Steps of the tour (GameData::TutorialStep).
    static constexpr int kArenaTrialStep = 0, kUpgradeStep = 1, kDerbyTrialStep = 2, kLastStep = 3, kDone = 4;
    static constexpr int kTargetLevel = 3;

    Ref<GameObject> _endTutorialButton;
    Ref<Image> _imageBackGround;
    Ref<GameObject> _startButton;
    Ref<GameObject> _trialMode;
    Ref<GameObject> _arena1Series;
    Ref<GameObject> _derbySeries;
    Ref<GameObject> _garageButton;
    Ref<GameObject> _updateButton;
    Ref<Text> _garageButtonOwnedText;
    Ref<GameObject> _applyUpdateButton;
    Ref<GameObject> _updateControl;
    Ref<GameObject> _updateDurability;
    Ref<GameObject> _updateNitro;
    Ref<Text> _upgradeButtonLevelText;
    bool _isEngineDone = false, _isSteeringDone = false, _isDurabilityDone = false, _isNitroDone = false;

    void Awake() override;

    void StartTutorial();
    void ContinueTutorial();
    void StartButtonPressed();
    void TrialModeButtonPressed();
    void GarageButtonPressed();
    void UpgradeButtonPressed();
    void ApplyUpgradeButtonPressd();
    void UpgradeCategoryPressed();  // a category overlay: on to the apply overlay
    void StepDone();
    void EndTutorial();
    void SetTextToGarageButton(const std::string& newText);

    static bool Running();  // started, not completed and switched on

private:
    void HideOverlays();
    void ShowFrame(bool on);  // the skip button and the backdrop
    void ShowNextLevel(int level);
};

}  // namespace crumple
