/*
 * Drives the tour as a chain of overlays, in which a press hides one highlight and shows the next.
 * The stored step picks the branch: Awake resumes from it, ContinueTutorial chooses the first
 * overlay and TrialModeButtonPressed the series. StepDone and the last nitro upgrade each add one
 * to it, and an Awake that finds step 3 turns it into 4, which ends the tour. The done flags for
 * the four categories live in this object; UpgradeButtonPressed sets them from the car's levels,
 * in the order engine, steering, durability, nitro.
 */
#include "game/garage/tutorial_highlighter.h"

#include "game/garage/garage_canvas.h"
#include "game/garage/upgrade_panel.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/car_stats.h"
#include "platform/engine/component_class.h"
#include "platform/services.h"

namespace crumple {
namespace {

// Overlays that are unassigned or gone are skipped, so callers need no checks of their own.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Missing session data counts as switched off.
bool Enabled() { return SessionData::Instance && SessionData::Instance->EnableTutor; }

void ReturnToGarage() {
    if (SessionData::Instance) SessionData::Instance->LastMap = SessionData::LastMapChoosePosition::Garage;
}

// Null without a garage canvas; the upgrade handlers then leave the overlays as they are.
CarStats* Car() { return GarageCanvas::Instance ? GarageCanvas::Instance->CurrentCar() : nullptr; }

}  // namespace

bool TutorialHighlighter::Running() { return GameData::IsTutorialStarted() && !GameData::IsTutorialCompleted() && Enabled(); }

// Runs before the garage's own start, so the garage does not reopen the last selection screen.
void TutorialHighlighter::Awake() {
    // Hidden before the check, so no overlay is left showing on the paths that return early.
    HideOverlays();
    if (!Running()) {
        gameObject().SetActive(false);
        return;
    }
    ReturnToGarage();
    // Step 3 means the derby trial was already started on an earlier visit, so coming back closes
    // the tour instead of showing another highlight.
    if (GameData::TutorialStep() == kLastStep) {
        GameData::setTutorialStep(kDone);
        gameObject().SetActive(false);
        return;
    }
    ContinueTutorial();
}

void TutorialHighlighter::StartTutorial() {
    if (!Enabled()) return;
    // Awake may have switched this object off, as it does when the tour had not been started.
    gameObject().SetActive(true);
    HideOverlays();
    ShowFrame(true);
    SetActive(_startButton, true);
    ReturnToGarage();
    // The flag lets Running answer true on the next garage visit, where Awake then resumes from
    // the stored step.
    GameData::setIsTutorialStarted(true);
    GameData::setTutorialStep(kArenaTrialStep);
}

void TutorialHighlighter::ContinueTutorial() {
    if (GameData::IsTutorialCompleted()) return;
    ShowFrame(true);
    // Step 1 leads through the garage button to the upgrades; steps 0 and 2 both begin at the
    // start button and part at the series choice.
    if (GameData::TutorialStep() == kUpgradeStep) {
        SetActive(_garageButton, true);
    } else {
        SetActive(_startButton, true);
    }
}

void TutorialHighlighter::StartButtonPressed() {
    SetActive(_startButton, false);
    SetActive(_trialMode, true);
}

void TutorialHighlighter::TrialModeButtonPressed() {
    SetActive(_trialMode, false);
    SetActive(GameData::TutorialStep() == kArenaTrialStep ? _arena1Series : _derbySeries, true);
}

void TutorialHighlighter::GarageButtonPressed() {
    SetActive(_garageButton, false);
    SetActive(_updateButton, true);
}

void TutorialHighlighter::UpgradeButtonPressed() {
    SetActive(_updateButton, false);
    CarStats* car = Car();
    if (!car) return;
    struct Category {
        int level;
        bool* done;
        Ref<GameObject>* overlay;
    };
    // The order here is the order of the tour. The first category below level 3 gets its overlay:
    // with engine 3 and steering 1, the engine is marked done, the steering overlay shows and the
    // label names level 2. The engine's overlay is the apply button itself, because the upgrade
    // panel opens on the engine window.
    const Category order[] = {{car->EngineUpgradeLevel, &_isEngineDone, &_applyUpdateButton},
                              {car->SteeringUpgradeLevel, &_isSteeringDone, &_updateControl},
                              {car->DurabilityUpgradeLevel, &_isDurabilityDone, &_updateDurability},
                              {car->NitroUpgradeLevel, &_isNitroDone, &_updateNitro}};
    for (const Category& c : order) {
        if (c.level >= kTargetLevel) {
            *c.done = true;
            continue;
        }
        SetActive(*c.overlay, true);
        ShowNextLevel(c.level);
        return;
    }
}

// After each upgrade: the category being worked on either reached the level (the next
// category's overlay shows) or shows the level it reaches next.
void TutorialHighlighter::ApplyUpgradeButtonPressd() {
    CarStats* car = Car();
    if (!car) return;
    // Nitro comes last in the tour, so reaching its level finishes the whole step.
    if (!_isNitroDone) {
        if (car->NitroUpgradeLevel >= kTargetLevel) {
            // The step moves on before the nitro window is shown again, because UpgradePanel makes
            // upgrades free at step 1 alone.
            GameData::setTutorialStep(GameData::TutorialStep() + 1);
            if (UpgradePanel::Instance) UpgradePanel::Instance->ShowNitroUpgradeWindow();
            _isNitroDone = true;
            SetActive(_applyUpdateButton, false);
            ShowFrame(false);
            return;
        }
        ShowNextLevel(car->NitroUpgradeLevel);
    }
    // Each entry pairs a category with the overlay of the one that follows it in the tour.
    const struct {
        int level;
        bool* done;
        Ref<GameObject>* next;
    } rest[] = {{car->DurabilityUpgradeLevel, &_isDurabilityDone, &_updateNitro},
                {car->SteeringUpgradeLevel, &_isSteeringDone, &_updateDurability},
                {car->EngineUpgradeLevel, &_isEngineDone, &_updateControl}};
    // The list runs backwards on purpose: the label is overwritten as the loop goes, so the
    // earliest unfinished category has the last word. With engine 1 and the others 0, the label
    // ends on the engine's level 2.
    for (const auto& c : rest) {
        // Without this skip, an engine already at level 3 would bring up the steering overlay
        // again after each steering upgrade.
        if (*c.done) continue;
        if (c.level >= kTargetLevel) {
            *c.done = true;
            SetActive(_applyUpdateButton, false);
            SetActive(*c.next, true);
            return;
        }
        ShowNextLevel(c.level);
    }
}

// Hides the three category overlays without asking which one was pressed; the engine has none of
// its own.
void TutorialHighlighter::UpgradeCategoryPressed() {
    for (const Ref<GameObject>* o : {&_updateControl, &_updateDurability, &_updateNitro}) SetActive(*o, false);
    SetActive(_applyUpdateButton, true);
}

// The step's last press: the highlights step aside for the window it opens.
void TutorialHighlighter::StepDone() {
    // Takes step 0 to 1 or step 2 to 3; the object stays active.
    GameData::setTutorialStep(GameData::TutorialStep() + 1);
    HideOverlays();
    ShowFrame(false);
}

void TutorialHighlighter::EndTutorial() {
    ReturnToGarage();
    // Storing the done step right away means a skipped tour does not wait for another Awake to
    // finish.
    GameData::setTutorialStep(kDone);
    gameObject().SetActive(false);
}

void TutorialHighlighter::SetTextToGarageButton(const std::string& newText) {
    if (_garageButtonOwnedText) _garageButtonOwnedText->text = newText;
}

void TutorialHighlighter::HideOverlays() {
    // The skip button and the backdrop are left out, as ShowFrame handles those two.
    for (const Ref<GameObject>* o : {&_startButton, &_trialMode, &_arena1Series, &_derbySeries, &_garageButton, &_updateButton,
                                     &_applyUpdateButton, &_updateControl, &_updateDurability, &_updateNitro}) {
        SetActive(*o, false);
    }
}

void TutorialHighlighter::ShowFrame(bool on) {
    SetActive(_endTutorialButton, on);
    // Switches off the image component alone, so the object that carries it stays active.
    if (_imageBackGround) _imageBackGround->setEnabled(on);
}

void TutorialHighlighter::ShowNextLevel(int level) {
    if (_upgradeButtonLevelText) {
        // Takes the present level and shows the one to be reached, so 2 gives the localized word
        // followed by 3.
        _upgradeButtonLevelText->text = Services::localization().Get("level") + " " + std::to_string(level + 1);
    }
}

// Binds fields and operations to the names that data refers to. The strings are separate from the
// C++ names, so renaming a member does not rename its entry.
void TutorialHighlighter::Describe(ComponentClass<TutorialHighlighter>& c) {
    c.Field("_endTutorialButton", &TutorialHighlighter::_endTutorialButton)
        .Field("_imageBackGround", &TutorialHighlighter::_imageBackGround)
        .Field("_startButton", &TutorialHighlighter::_startButton)
        .Field("_trialMode", &TutorialHighlighter::_trialMode)
        .Field("_arena1Series", &TutorialHighlighter::_arena1Series)
        .Field("_derbySeries", &TutorialHighlighter::_derbySeries)
        .Field("_garageButton", &TutorialHighlighter::_garageButton)
        .Field("_updateButton", &TutorialHighlighter::_updateButton)
        .Field("_garageButtonOwnedText", &TutorialHighlighter::_garageButtonOwnedText)
        .Field("_applyUpdateButton", &TutorialHighlighter::_applyUpdateButton)
        .Field("_updateControl", &TutorialHighlighter::_updateControl)
        .Field("_updateDurability", &TutorialHighlighter::_updateDurability)
        .Field("_updateNitro", &TutorialHighlighter::_updateNitro)
        .Field("_upgradeButtonLevelText", &TutorialHighlighter::_upgradeButtonLevelText)
        .Operation("StartTutorial", &TutorialHighlighter::StartTutorial)
        .Operation("ContinueTutorial", &TutorialHighlighter::ContinueTutorial)
        .Operation("StartButtonPressed", &TutorialHighlighter::StartButtonPressed)
        .Operation("TrialModeButtonPressed", &TutorialHighlighter::TrialModeButtonPressed)
        .Operation("GarageButtonPressed", &TutorialHighlighter::GarageButtonPressed)
        .Operation("UpgradeButtonPressed", &TutorialHighlighter::UpgradeButtonPressed)
        .Operation("ApplyUpgradeButtonPressd", &TutorialHighlighter::ApplyUpgradeButtonPressd)
        .Operation("UpgradeCategoryPressed", &TutorialHighlighter::UpgradeCategoryPressed)
        .Operation("StepDone", &TutorialHighlighter::StepDone)
        .Operation("EndTutorial", &TutorialHighlighter::EndTutorial);
}

}  // namespace crumple
