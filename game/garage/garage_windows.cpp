// The garage's windows: the openers of the selection chain, car browsing and the upgrade
// panel, and what back does from each window.
#include "game/garage/car_select_scroll.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/garage_events.h"
#include "game/garage/inactive_button.h"
#include "game/garage/tuning_cam_config.h"
#include "game/garage/tutorial_highlighter.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "game/progression/session_data.h"
#include "game/services/controls_page.h"
#include "game/services/interstitial_timer.h"
#include "game/vehicle/car_stats.h"
#include "platform/vehicle/showroom.h"

namespace crumple {
namespace {

using W = GarageCanvas::OpenedWindow;

// No auto-turn for ten hours of idling.
constexpr float kNoAutoTurn = -36000;

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Looks at the object's own switch, not at its parents', and counts an unset reference as hidden.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

void ShowRecords(bool show) {
    if (!PlayerStats::Instance) return;
    if (show) {
        PlayerStats::Instance->Show();
    } else {
        PlayerStats::Instance->Hide();
    }
}

}  // namespace

void GarageCanvas::ChooseCarAndStart() { OpenModesPanel(); }

// Enters the selection chain from home, from browsing or straight after a test drive's ad. It
// therefore hides what each of those may have left on screen and does not rely on the state before
// it.
void GarageCanvas::OpenModesPanel() {
    ShowHomeSideButtons(false);
    MenuState = W::mode_choose;
    SetActive(CarsPanel, false);
    SetActive(MapsPanel, true);
    // All the chain's panels are closed before the modes panel is opened, so whichever was left
    // open last time cannot show beside it.
    for (auto* panel : {&ModesPanel, &CareerMapsPanel, &DerbyMapsPanel, &CrashArenaMapsPanel, &CrashArenaTrialsPanel,
                        &DerbyTrialsPanel, &FREEMODE_INDUSTRIALTrialsPanel, &CityTrialsPanel, &CRASHARENA1TrialsPanel}) {
        SetActive(*panel, false);
    }
    SetActive(ModesPanel, true);
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    SetActive(CarStatsPanel, false);
    SetActive(ClosedCarPanel, false);
    SetActive(CarSelectArrows, false);
    SetActive(CarList, false);
    if (CarCount) CarCount->gameObject().SetActive(false);
    if (CarNameText) CarNameText->gameObject().SetActive(false);
    ShowRecords(false);
    // Stays set while the chain covers the garage. BackButtonClick() lifts it at the start of a
    // press and sets it again if the press ends in another window of the chain.
    RenderPopupLayerOnly(true);
}

// Only swaps panels and the state. The header, the hidden car list and the layer setting stay as
// OpenModesPanel() left them, so that has to run first; the same holds for the two map openers
// below.
void GarageCanvas::OpenCareerMapsPanel() {
    MenuState = W::map_choose;
    SetActive(ModesPanel, false);
    SetActive(CareerMapsPanel, true);
}

void GarageCanvas::OpenDerbyMapsPanel() {
    MenuState = W::derbymap_choose;
    SetActive(ModesPanel, false);
    SetActive(DerbyMapsPanel, true);
}

void GarageCanvas::OpenCrashArenaMapsPanel() {
    MenuState = W::crasharenamap_choose;
    SetActive(ModesPanel, false);
    SetActive(CrashArenaMapsPanel, true);
}

namespace {

// The five series share one state, which is why LeaveWindow() closes all five panels on the way
// back. Both possible parents are hidden here, yet back leads to the career maps in either case.
void OpenTrialSeries(GarageCanvas& g, Ref<GameObject>& panel) {
    g.MenuState = W::mission_choose;
    SetActive(g.ModesPanel, false);
    SetActive(g.CareerMapsPanel, false);
    SetActive(panel, true);
}

}  // namespace

void GarageCanvas::OpenCrashArenaTrialsPanel() { OpenTrialSeries(*this, CrashArenaTrialsPanel); }
void GarageCanvas::OpenDerbyTrialsPanel() { OpenTrialSeries(*this, DerbyTrialsPanel); }
void GarageCanvas::OpenFREEMODE_INDUSTRIALTrialsPanel() { OpenTrialSeries(*this, FREEMODE_INDUSTRIALTrialsPanel); }
void GarageCanvas::OpenCityTrialsPanel() { OpenTrialSeries(*this, CityTrialsPanel); }
void GarageCanvas::OpenCRASHARENA1TrialsPanel() { OpenTrialSeries(*this, CRASHARENA1TrialsPanel); }

void GarageCanvas::ShowGarage() {
    // Set before the rest because UpdateSelectedCarUI() at the end reads it: only in this state
    // does the list scroll to the car, and away from home an owned car gets its upgrade button.
    MenuState = W::garage;
    SetActive(StartButton, false);
    SetActive(OnlineButton, false);
    SetActive(GarageButton, false);
    SetActive(OpenShopButton, false);
    SetActive(CarSelectArrows, true);
    SetActive(CarList, true);
    if (CarCount) CarCount->gameObject().SetActive(true);
    SetActive(CarStatsPanel, true);
    ShowRecords(false);
    ShowHomeSideButtons(false);
    if (CarSelectScroll::Instance) CarSelectScroll::Instance->CheckCarNewBadge();
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    if (ShowroomCamera* camera = _cameraCarSelection.get()) {
        // The player looks the cars over by hand here, so turning is switched off and the idle
        // time is set far back as well.
        camera->autoTurn = false;
        camera->idleTimer = kNoAutoTurn;
    }
    UpdateSelectedCarUI();
}

void GarageCanvas::OpenUpgradesPanel() {
    // Taken before the state changes: LeaveWindow() and SettleCamera() tell by it whether the
    // panel was opened from browsing or from home. There is one slot only, shared with the
    // out-of-fuel popup.
    PreviousMenuState = MenuState;
    MenuState = W::upgradespanel;
    SetActive(UpgradePanel, true);
    for (auto* go : {&UpgradeCarButton, &StartButton, &OnlineButton, &GarageButton, &OpenShopButton, &CarSelectArrows,
                     &CarList, &ClosedCarPanel}) {
        SetActive(*go, false);
    }
    if (CarCount) CarCount->gameObject().SetActive(false);
    SetActive(CarStatsPanel, true);
    ShowRecords(false);
    ShowHomeSideButtons(false);
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    if (ShowroomCamera* camera = _cameraCarSelection.get()) {
        // The camera stays off for as long as the panel is open. It is cameraWaiter(), started by
        // SettleCamera(), that switches it on again.
        camera->setEnabled(false);
        camera->autoTurn = false;
        camera->idleTimer = kNoAutoTurn;
    }
    // Sent after the panel has been activated, since a report that nobody listens to is dropped.
    if (CarStats* car = CurrentCar()) GarageEvents::UpgradePanelOpened.Invoke(*car);
}

// Lies over the current window and hides nothing of it, so back only has to close the popup and
// put the old state back.
void GarageCanvas::OpenOutOfFuelPopup() {
    PreviousMenuState = MenuState;
    MenuState = W::outoffuelpopup;
    SetActive(OutOfFuelPopup, true);
}

// One press closes one layer, the topmost first: the shop, the controls page, the settings or
// profile, and only then the window itself. After a window or the settings are closed, the second
// half sets up whatever MenuState now names, so LeaveWindow() need not restore everything itself.
void GarageCanvas::BackButtonClick() {
    RenderPopupLayerOnly(false);
    // LeaveWindow() changes MenuState, while the camera at the end needs to know which window was
    // left.
    const W w = MenuState;
    if (Shown(ShopPanel)) {
        SetActive(ShopPanel, false);
        // On a bare home window nothing is left to go back from, so the settings button takes the
        // back button's place. With the settings or the profile still open under the shop, back
        // stays.
        if (MenuState == W::main && !Shown(SettingsPanel) && !Shown(PlayerProfile)) {
            SetActive(SettingsButton, true);
            SetActive(BackButton, false);
        } else {
            RenderPopupLayerOnly(MenuState != W::main && MenuState != W::garage);
        }
        return;
    }
    // Back from the controls page leads to the settings it was opened from.
    if (ControlsPage* page = ControlsPage::Instance; page && page->gameObject().activeInHierarchy()) {
        page->Hide();
        return;
    }
    if (Shown(SettingsPanel) || Shown(PlayerProfile)) {
        // MenuState is left alone here, so the code below sets up again the window that lay
        // underneath.
        SetActive(SettingsPanel, false);
        SetActive(PlayerProfile, false);
    } else {
        LeaveWindow(w);
        // Back from an upgrade panel opened elsewhere than home or browsing keeps it open.
        if (w == W::upgradespanel && MenuState == W::upgradespanel) {
            SettleCamera(w);
            return;
        }
    }
    if (MenuState == W::garage) {
        // Browsing may have stopped at a closed car. This brings back the player's own car, or the
        // test car, before the list scrolls to it.
        PutRightCarOnDisplay();
        SetActive(CarSelectArrows, true);
        SetActive(CarList, true);
        if (CarCount) CarCount->gameObject().SetActive(true);
        if (CarSelectScroll::Instance && Showroom && Showroom->selectedCar()) {
            CarSelectScroll::Instance->MoveCarSliderToSelectedCarIndex(Showroom->selectedCar()->name);
        }
        UpdateSelectedCarUI();
    }
    if (MenuState != W::main) {
        SetActive(CarStatsPanel, true);
        ShowRecords(false);
        // A window of the selection chain stays over the garage.
        bool chain = MenuState != W::garage && MenuState != W::upgradespanel && MenuState != W::upgradesitems &&
                     MenuState != W::upgrade_paint;
        RenderPopupLayerOnly(chain);
        // Has the last word on the stats panel switched on above. Back from the career maps to the
        // modes, for example, makes chain true and hides it; back from the upgrade panel to
        // browsing leaves it shown.
        SetActive(CarStatsPanel, !chain);
        SetActive(BackButton, true);
    } else {
        // Also reached by a press at home with nothing open, for which LeaveWindow() does nothing.
        // The window is restored before the tutorial goes on and before an interstitial may
        // appear.
        RestoreHomeWindow();
        if (TutorialHighlighter::Instance) TutorialHighlighter::Instance->ContinueTutorial();
        InterstitialTimer::ShowInterstitialIfReady("[GarageCanvas].BackButtonClick()");
    }
    SettleCamera(w);
}

// Moves MenuState one step back and swaps the panels that belong to that step. From a trial series
// the steps are career maps, modes, home. What the new window needs beyond this is left to
// BackButtonClick().
void GarageCanvas::LeaveWindow(W w) {
    switch (w) {
        case W::upgradespanel:
            if (PreviousMenuState == W::garage) {
                MenuState = W::garage;
                ShowHomeSideButtons(false);
                SetActive(UpgradePanel, false);
                SetActive(UpgradeCarButton, true);
            } else if (PreviousMenuState == W::main) {
                MenuState = W::main;
                ShowHomeSideButtons(true);
                SetActive(UpgradePanel, false);
                SetActive(UpgradeCarButton, false);
                SetActive(GarageButton, true);
                SetActive(OpenShopButton, true);
                SetActive(SettingsButton, true);
                SetActive(BackButton, false);
            } else {
                // MenuState is deliberately not changed in this branch: the caller sees that it is
                // still upgradespanel and stops there.
                SetActive(CarStatsPanel, true);
                ShowRecords(false);
            }
            break;
        case W::upgradesitems:
        case W::upgrade_paint:
            // PreviousMenuState is untouched, so the next press still leads to where the upgrade
            // panel was opened from.
            MenuState = W::upgradespanel;
            if (CarStats* car = CurrentCar()) GarageEvents::UpgradeWindowClosed.Invoke(*car, static_cast<int>(w));
            break;
        case W::mode_choose:
            MenuState = W::main;
            // Undoes the swap of the two parent panels and the hidden car name from
            // OpenModesPanel().
            SetActive(CarsPanel, true);
            SetActive(MapsPanel, false);
            if (CarNameText) CarNameText->gameObject().SetActive(true);
            break;
        case W::map_choose:
        case W::derbymap_choose:
        case W::crasharenamap_choose:
            MenuState = W::mode_choose;
            SetActive(ModesPanel, true);
            SetActive(w == W::map_choose ? CareerMapsPanel : w == W::derbymap_choose ? DerbyMapsPanel : CrashArenaMapsPanel,
                      false);
            break;
        case W::mission_choose:
            MenuState = W::map_choose;
            SetActive(CareerMapsPanel, true);
            for (auto* panel : {&CrashArenaTrialsPanel, &DerbyTrialsPanel, &FREEMODE_INDUSTRIALTrialsPanel, &CityTrialsPanel,
                                &CRASHARENA1TrialsPanel}) {
                SetActive(*panel, false);
            }
            break;
        case W::outoffuelpopup:
            MenuState = PreviousMenuState;
            SetActive(OutOfFuelPopup, false);
            break;
        // The state is enough here: RestoreHomeWindow() hides the arrows, the list and the count.
        case W::garage: MenuState = W::main; break;
        case W::main: break;
    }
}

// The owned car on display, or during a test drive the test car, with the online button
// blocked while the test drive lasts.
void GarageCanvas::PutRightCarOnDisplay() {
    CarStats* car = CurrentCar();
    bool testDrive = SessionData::Instance && SessionData::Instance->IsTestDrive;
    if (car && car->IsCarOpened()) {
        // An owned car became the player's car when it was displayed, so this normally keeps it.
        // With a closed car on display and no test drive, the last branch returns to the last
        // owned car shown.
        SelectCarWithName(GameData::PlayerCar());
        SetActive(UpgradeCarButton, MenuState != W::main);
    } else if (testDrive) {
        SelectCarWithName(GameData::TestDriveCar());
        // A test car is not owned, so it offers no upgrades. The button is set after the
        // selection, which sets it too.
        SetActive(UpgradeCarButton, false);
    } else {
        SelectCarWithName(GameData::PlayerCar());
        SetActive(UpgradeCarButton, MenuState != W::main);
    }
    LockOnlineButton(testDrive);
}

// Called on each return with the current flag, so the button is released on the first return after
// the test drive ends. Without the button or its lock component nothing happens.
void GarageCanvas::LockOnlineButton(bool testDrive) {
    if (auto* lock = OnlineButton ? OnlineButton->GetComponent<InactiveButtonTilTestDrive>() : nullptr) {
        if (testDrive) {
            lock->BlockButton();
        } else {
            lock->UnlockButton();
        }
    }
}

void GarageCanvas::RestoreHomeWindow() {
    // Must come first. For a test car the selection runs the closed-car check, which hides the
    // start and online buttons and opens the closed-car panel; the lines below reverse that, so
    // the test car can be started from home.
    PutRightCarOnDisplay();
    SetActive(UpgradeCarButton, false);
    ShowHomeSideButtons(true);
    ShowRecords(true);
    SetActive(OpenShopButton, true);
    SetActive(SettingsButton, true);
    SetActive(BackButton, false);
    SetActive(StartButton, true);
    SetActive(OnlineButton, true);
    SetActive(CarsPanel, true);
    SetActive(GarageButton, true);
    SetActive(CarSelectArrows, false);
    SetActive(CarList, false);
    if (CarCount) CarCount->gameObject().SetActive(false);
    UpdateCarOwnedCountText();
    SetActive(ClosedCarPanel, false);
    SetActive(CarStatsPanel, false);
    HideComingSoonCar();
}

// Gives the camera back after a window closes. A camera that is still on may turn at once, while
// one switched off for the upgrade panel first travels back through cameraWaiter().
void GarageCanvas::SettleCamera(W left) {
    if (ShowroomCamera* camera = _cameraCarSelection.get()) {
        if (left == W::upgradespanel && PreviousMenuState == W::garage) {
            // Back to browsing, where the car must not turn by itself, hence false; the other way
            // out of a switched-off camera passes true.
            StartCoroutine(cameraWaiter(false));
        } else if (camera->enabled()) {
            camera->autoTurn = true;
            // With the timer already at the full delay, turning need not wait for another idle
            // spell.
            camera->idleTimer = camera->idleDelay;
        } else {
            StartCoroutine(cameraWaiter(true));
        }
    }
    // The car leaves its close-up: hood closed, no nitro, the front wheels angled only when
    // coming back from the wheels window, and the player's hand on the camera again.
    if (CarStats* car = CurrentCar()) {
        if (auto* tuning = car->GetComponent<TuningCamConfig>()) tuning->SetupTuning(false, false, left == W::upgradesitems, true);
    }
}

// Sends the camera home and gives it a second before it is switched on again. `flag` decides what
// follows: true lets it turn right away, false holds it still for browsing.
Routine GarageCanvas::cameraWaiter(bool flag) {
    if (ShowroomCamera* camera = _cameraCarSelection.get()) camera->ReturnToDefault();
    co_await Seconds{1};
    // The camera is fetched anew, because it may have gone during the wait.
    if (ShowroomCamera* camera = _cameraCarSelection.get()) {
        camera->setEnabled(true);
        camera->autoTurn = flag;
        camera->idleTimer = flag ? camera->idleDelay : kNoAutoTurn;
    }
}

}  // namespace crumple
