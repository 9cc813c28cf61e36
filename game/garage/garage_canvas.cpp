/*
 * Runs the garage's home screen and its windows. Start clears the mode flags of the last play,
 * saves, puts the player's car on show and hides the windows, then hands over to the first-car
 * screen or to StartGarage. StartGarage lays out the home window and can reopen the modes panel
 * where the player left it. The open methods switch panels on and off, and the settings, profile
 * and shop windows also narrow the main camera to the popup layer. Windows that need a connection
 * test it first, and those that depend on the date wait in WithTrustedTime for the server's clock.
 */
#include "game/garage/garage_canvas.h"

#include "game/garage/daily_reward_calendar.h"
#include "game/garage/first_car_choose.h"
#include "game/garage/locked_item_popup.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "game/progression/session_data.h"
#include "game/progression/time_manager.h"
#include "game/quests/quest_manager.h"
#include "game/services/ad_controller.h"
#include "game/services/anaytics.h"
#include "game/services/audio_manager.h"
#include "game/services/controls_page.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/car_stats.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/engine/component_class.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/vehicle/showroom.h"

namespace crumple {
namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Looks at the object's own switch and not at its parents; an unset reference counts as hidden.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void GarageCanvas::Awake() {
    // References set in the scene file win, and the search only fills in those left empty.
    if (!_cameraCarSelection) _cameraCarSelection = FindObjectOfType<ShowroomCamera>();
    if (!Showroom) Showroom = FindObjectOfType<ShowroomSelector>();
}

void GarageCanvas::Start() {
    // The flag is set along with the report, so later loads of the garage do not send it again.
    if (!PrefsArray::GetBool("FirstGarageLoad")) {
        PrefsArray::SetBool("FirstGarageLoad", true);
        Anaytics::FirstSuccessfulGarageLoad();
    }
    if (SessionData* session = SessionData::Instance) {
        // Flags left by the last mode would otherwise carry over into the next start. LastMap is
        // deliberately not among them, since OpenLastMapChoosePosition reads it further on.
        ++session->GarageSceneLoads;
        session->MultiplayerMode = false;
        session->IsDerbyMultiplayerMode = false;
        session->IsDerbyMode = false;
        session->StartMission = false;
        session->IsStartDerbyTrial = false;
        session->IsTestDrive = false;
    }
    // The play that brought the player here was saved on the device only; the cloud copy
    // catches up now.
    GameData::Save(true);
    AudioManager::PlayMenuMusic();

    if (ShowroomSelector* showroom = Showroom.get()) {
        // Assigned before the first selection below, so that the car picked there can already have
        // its stats set.
        showroom->onSelected = [](VehicleController& car) {
            if (auto* stats = car.GetComponent<CarStats>()) stats->SetStats();
        };
        // A saved name the showroom does not know falls back to its first car, so the stand is not
        // left without one.
        if (!showroom->SelectByName(GameData::PlayerCar())) showroom->Select(0);
    }
    if (ShowroomCamera* camera = _cameraCarSelection.get()) {
        camera->setEnabled(true);
        camera->autoTurn = true;
        camera->idleTimer = camera->idleDelay;
    }
    // Everything is hidden before the choice below, so both branches start from the same state and
    // switch on just what they need.
    HideWindows();
    SetActive(CarsPanel, true);
    TopBar::UpdateTopBar();
    AdController::ShowBanner();

    // FinishFirstCarChoose sets this flag, so the first-car screen comes up on each load until a
    // car has been taken.
    if (PrefsArray::GetBool("FirstCarChosen")) {
        StartGarage();
    } else {
        StartFirstCarChoose();
    }
}

// The back keys work only while the back button is visible; on the home window StartGarage has
// hidden it, so Escape does nothing there.
void GarageCanvas::Update() {
    WatchFocus();
    // Escape and a gamepad's back button act as the back button, where it is shown.
    bool back = Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown(GamepadButton::Back) ||
                Input::GetGamepadButtonDown(GamepadButton::B);
    // A press the controls page waits for is the binding, not a way back.
    if (back && BackButtonShown() && !ControlsPage::TakesBackPress()) BackButtonClick();
}

// Here the parents count too: a button switched on inside a hidden panel is not shown and must not
// react to keys.
bool GarageCanvas::BackButtonShown() const { return BackButton && BackButton->activeInHierarchy(); }

// Everything but the home window starts hidden; the panels whose components must wake first
// are kept active in the files and hidden here.
void GarageCanvas::HideWindows() {
    // The list holds the addresses of the members, so the loop works on them without copying the
    // references.
    for (auto* go : {&MapsPanel, &ShopPanel, &SettingsPanel, &PlayerProfile, &BackButton, &ClosedCarPanel,
                     &BuyCarWithReviewButton, &CarSelectArrows, &CarList, &UpgradePanel, &CarStatsPanel, &OutOfFuelPopup,
                     &OnlineComingPopup, &WhatsNewPopup, &connectingPanel}) {
        SetActive(*go, false);
    }
    // This member is a component and not an object, so it cannot join the list above and is
    // switched through its owner.
    if (CarCount) CarCount->gameObject().SetActive(false);
    HideComingSoonCar();
}

// Clears the home window away for the choice. FinishFirstCarChoose brings it back by calling
// StartGarage, which shows the same three parts again.
void GarageCanvas::StartFirstCarChoose() {
    SetActive(CarsPanel, false);
    SetActive(TopBarObject, false);
    if (PlayerStats::Instance) PlayerStats::Instance->Hide();
    if (FirstCarChoose::Instance) {
        FirstCarChoose::Instance->StartFirstCarChoose();
    } else {
        StartGarage();  // a garage without the screen has nothing to choose from
    }
}

// Called on load as well as after the first-car choice, so it sets the home controls both on and
// off instead of relying on what was shown before.
void GarageCanvas::StartGarage() {
    // Until the tutorial is completed none of these popups appear, which keeps them from covering
    // its steps.
    if (GameData::IsTutorialCompleted()) {
        QuestManager::ShowQuestWindowForTheFirstTime();
        if (!GameData::CheckInternetAvailability()) {
            // Offline, the notice takes the place of the daily reward, which needs the server's
            // time.
            NoInternetPopup::Show(nullptr);
        } else if (SessionData::Instance && !SessionData::Instance->DailyRewardWasShown) {
            WithTrustedTime([] { DailyRewardCalendar::ShowSessionFirstDailyRewardPopup(); });
        }
    }
    ShowHomeSideButtons(true);
    if (PlayerStats::Instance) PlayerStats::Instance->Show();
    SetActive(CarsPanel, true);
    SetActive(TopBarObject, true);
    if (CarNameText) CarNameText->gameObject().SetActive(true);
    SetActive(OpenShopButton, true);
    SetActive(StartButton, true);
    SetActive(OnlineButton, true);
    // The argument is false without a session; on a normal load it is false too, because Start has
    // just cleared the test-drive flag.
    LockOnlineButton(SessionData::Instance && SessionData::Instance->IsTestDrive);
    SetActive(UpgradeCarButton, false);
    // Both states are reset together, so no window opened earlier is remembered as the one to go
    // back to.
    MenuState = PreviousMenuState = OpenedWindow::main;
    SetActive(BackButton, false);
    SetActive(GarageButton, true);
    SetActive(SettingsButton, true);
    SetActive(SettingsPanel, false);
    SetActive(PlayerProfile, false);
    SetActive(CarSelectArrows, false);
    SetActive(CarList, false);
    if (CarCount) CarCount->gameObject().SetActive(false);
    SetActive(CarStatsPanel, false);
    SetActive(ClosedCarPanel, false);
    UpdateSelectedCarUI();
    UpdateCarOwnedCountText();
    // Comes last because it opens panels over the home layout; run earlier, the lines above would
    // switch some of its changes back.
    OpenLastMapChoosePosition();
}

void GarageCanvas::OpenLastMapChoosePosition() {
    using P = SessionData::LastMapChoosePosition;
    // Without a session the position counts as the garage, and the home window simply stays.
    P last = SessionData::Instance ? SessionData::Instance->LastMap : P::Garage;
    if (last == P::Garage) return;
    // The modes panel opens first and the list inside it second: after a derby trial,
    // OpenModesPanel is followed by OpenDerbyTrialsPanel. MainPage stops at the modes panel
    // itself.
    OpenModesPanel();
    switch (last) {
        case P::Trials_CrashArena: OpenCrashArenaTrialsPanel(); break;
        case P::Trials_Derby: OpenDerbyTrialsPanel(); break;
        case P::CrashArenas: OpenCrashArenaMapsPanel(); break;
        case P::Derby: OpenDerbyMapsPanel(); break;
        case P::Trials_FREEMODE_INDUSTRIAL: OpenFREEMODE_INDUSTRIALTrialsPanel(); break;
        case P::Trials_City: OpenCityTrialsPanel(); break;
        case P::Trials_CRASHARENA1: OpenCRASHARENA1TrialsPanel(); break;
        case P::Garage:
        case P::MainPage: break;
    }
}

void GarageCanvas::OpenSettingsPanel() {
    // The free-money and quest buttons belong to the home window and come back when StartGarage
    // runs.
    ShowHomeSideButtons(false);
    SetActive(PlayerProfile, false);
    SetActive(SettingsPanel, true);
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    SetActive(CarsPanel, false);
    RenderPopupLayerOnly(true);
}

void GarageCanvas::OpenPlayerProfile() {
    // The same button opens and closes the profile: a press while it is up acts as the back
    // button.
    if (Shown(PlayerProfile)) {
        BackButtonClick();
        return;
    }
    // The settings and shop may be open when the profile is asked for, so they are closed to keep
    // the windows from overlapping.
    SetActive(SettingsPanel, false);
    SetActive(ShopPanel, false);
    SetActive(PlayerProfile, true);
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    RenderPopupLayerOnly(true);
}

void GarageCanvas::OpenShopPanelMoney() {
    // This test stands before the connection check, so an open shop can still be closed offline.
    if (Shown(ShopPanel)) {
        BackButtonClick();
        return;
    }
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The shop waits for the server's time. Once it is set the method calls itself again, and that
    // second pass gets beyond this test; since WithTrustedTime runs its action only with the clock
    // set, the two cannot call each other endlessly.
    if (!TimeManager::Instance().serverTimeSet()) {
        Ref<GarageCanvas> self(this);
        WithTrustedTime([self] {
            if (self) self->OpenShopPanelMoney();
        });
        return;
    }
    SetActive(ShopPanel, true);
    SetActive(SettingsButton, false);
    SetActive(BackButton, true);
    RenderPopupLayerOnly(true);
}

void GarageCanvas::OpenOnlineLobby() {
    // The connection is tested even though only a popup follows, so offline the player sees the
    // no-internet notice instead.
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    SetActive(OnlineComingPopup, true);
}

void GarageCanvas::OpenDailyBonusPopup() {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The calendar goes by days, so it opens on the server's time and not on the device's own
    // clock.
    WithTrustedTime([] { DailyRewardCalendar::Show(); });
}

// Runs the action on the trusted clock: at once when it is set, else once it has been fetched
// (the connecting overlay up meanwhile); a failed fetch shows the no-internet popup instead.
void GarageCanvas::WithTrustedTime(std::function<void()> action) {
    TimeManager& clock = TimeManager::Instance();
    if (clock.serverTimeSet()) {
        action();
        return;
    }
    ShowConnectingPanel();
    // The fetch can end after this call has returned and the garage has been left, so the
    // callbacks hold a Ref to the canvas and the first one its own copy of the action.
    Ref<GarageCanvas> self(this);
    clock.GetUtcTimeAsync(
        [self, action] {
            if (self) self->HideConnectingPanel();
            // A fetch can report success and still leave the clock unset; the action is then
            // dropped. It is dropped as well when the canvas is gone.
            if (self && TimeManager::Instance().serverTimeSet()) action();
        },
        [self] {
            if (self) self->HideConnectingPanel();
            // Outside the test for the canvas, so the notice is asked for even when the garage has
            // been left.
            NoInternetPopup::Show(nullptr);
        });
}

// The outside links open only the game's own fixed addresses, through the system browser.
void GarageCanvas::OpenDiscord() { Application::OpenURL(std::string(GameConstants::CommunityURL)); }
void GarageCanvas::OpenPrivacyPolicy() { Application::OpenURL(std::string(GameConstants::PrivacyPolicyURL)); }
void GarageCanvas::OpenContactUs() { Application::OpenURL(std::string(GameConstants::StorePageURL)); }

void GarageCanvas::ShowWhatsNewPopup() { SetActive(WhatsNewPopup, true); }
void GarageCanvas::ShowConnectingPanel() { SetActive(connectingPanel, true); }
void GarageCanvas::HideConnectingPanel() { SetActive(connectingPanel, false); }
// Switches the two side buttons as a pair, so that settings and the home window cannot leave one
// of them behind.
void GarageCanvas::ShowHomeSideButtons(bool show) {
    SetActive(FreeMoney, show);
    SetActive(QuestsButton, show);
}

void GarageCanvas::ShowLockedItemPopup(LockedItem* lockedItem) {
    // Does nothing without a popup in the scene or without an item to describe.
    if (LockedItemPopup::Instance && lockedItem) LockedItemPopup::Instance->Show(*lockedItem);
}

// The popup comes as an argument, so one operation can serve the close buttons of different
// popups.
void GarageCanvas::HidePopup(Ref<GameObject> popup) {
    if (popup) popup->SetActive(false);
}

void GarageCanvas::RenderPopupLayerOnly(bool popupOnly) {
    // The chosen value replaces the whole culling mask. With true the camera draws only the popup
    // layer and the car and its surroundings drop out of the picture; with false the full mask
    // returns. Without a main camera nothing happens.
    if (Camera* camera = Camera::main()) camera->cullingMask = popupOnly ? popupLayer : everythingLayer;
}

// The strings are the names under which fields and operations are registered, so renaming a member
// in code does not change them. StartGarage, StartFirstCarChoose and WithTrustedTime are not
// registered, as they are called from code.
void GarageCanvas::Describe(ComponentClass<GarageCanvas>& c) {
    c.Field("BackButton", &GarageCanvas::BackButton)
        .Field("SettingsButton", &GarageCanvas::SettingsButton)
        .Field("SettingsPanel", &GarageCanvas::SettingsPanel)
        .Field("ShopPanel", &GarageCanvas::ShopPanel)
        .Field("PlayerProfile", &GarageCanvas::PlayerProfile)
        .Field("TopBarObject", &GarageCanvas::TopBarObject)
        .Field("ClosedCarPanel", &GarageCanvas::ClosedCarPanel)
        .Field("CarCostText", &GarageCanvas::CarCostText)
        .Field("LockImage", &GarageCanvas::LockImage)
        .Field("lockSprite", &GarageCanvas::lockSprite)
        .Field("UnLockSprite", &GarageCanvas::UnLockSprite)
        .Field("LevelRequiredText", &GarageCanvas::LevelRequiredText)
        .Field("BuyCarWithMoneyButton", &GarageCanvas::BuyCarWithMoneyButton)
        .Field("TestDriveButton", &GarageCanvas::TestDriveButton)
        .Field("BuyCarWithAdsButton", &GarageCanvas::BuyCarWithAdsButton)
        .Field("BuyCarWithReviewButton", &GarageCanvas::BuyCarWithReviewButton)
        .Field("BuyCarWithAdsProgressText", &GarageCanvas::BuyCarWithAdsProgressText)
        .Field("availableLevelTextColor", &GarageCanvas::availableLevelTextColor)
        .Field("notAvailableLevelTextColor", &GarageCanvas::notAvailableLevelTextColor)
        .Field("UpgradeCarButton", &GarageCanvas::UpgradeCarButton)
        .Field("UpgradePanel", &GarageCanvas::UpgradePanel)
        .Field("CarStatsPanel", &GarageCanvas::CarStatsPanel)
        .Field("CarOwnedCountText", &GarageCanvas::CarOwnedCountText)
        .Field("CarCount", &GarageCanvas::CarCount)
        .Field("CarSelectArrows", &GarageCanvas::CarSelectArrows)
        .Field("CarList", &GarageCanvas::CarList)
        .Field("FreeMoney", &GarageCanvas::FreeMoney)
        .Field("QuestsButton", &GarageCanvas::QuestsButton)
        .Field("CarNameText", &GarageCanvas::CarNameText)
        .Field("CarsPanel", &GarageCanvas::CarsPanel)
        .Field("MapsPanel", &GarageCanvas::MapsPanel)
        .Field("ModesPanel", &GarageCanvas::ModesPanel)
        .Field("CareerMapsPanel", &GarageCanvas::CareerMapsPanel)
        .Field("CrashArenaTrialsPanel", &GarageCanvas::CrashArenaTrialsPanel)
        .Field("DerbyTrialsPanel", &GarageCanvas::DerbyTrialsPanel)
        .Field("FREEMODE_INDUSTRIALTrialsPanel", &GarageCanvas::FREEMODE_INDUSTRIALTrialsPanel)
        .Field("CRASHARENA1TrialsPanel", &GarageCanvas::CRASHARENA1TrialsPanel)
        .Field("CityTrialsPanel", &GarageCanvas::CityTrialsPanel)
        .Field("DerbyMapsPanel", &GarageCanvas::DerbyMapsPanel)
        .Field("CrashArenaMapsPanel", &GarageCanvas::CrashArenaMapsPanel)
        .Field("OutOfFuelPopup", &GarageCanvas::OutOfFuelPopup)
        .Field("StartButton", &GarageCanvas::StartButton)
        .Field("OnlineButton", &GarageCanvas::OnlineButton)
        .Field("GarageButton", &GarageCanvas::GarageButton)
        .Field("OpenShopButton", &GarageCanvas::OpenShopButton)
        .Field("WhatsNewPopup", &GarageCanvas::WhatsNewPopup)
        .Field("OnlineComingPopup", &GarageCanvas::OnlineComingPopup)
        .Field("connectingPanel", &GarageCanvas::connectingPanel)
        .Field("Showroom", &GarageCanvas::Showroom)
        .Field("_cameraCarSelection", &GarageCanvas::_cameraCarSelection)
        .Field("popupLayer", &GarageCanvas::popupLayer)
        .Field("everythingLayer", &GarageCanvas::everythingLayer)
        .Field("ComingSoonCar", &GarageCanvas::ComingSoonCar)
        .Field("WriteButton", &GarageCanvas::WriteButton)
        .Field("WriteCarText", &GarageCanvas::WriteCarText)
        .Operation("ChooseCarAndStart", &GarageCanvas::ChooseCarAndStart)
        .Operation("OpenModesPanel", &GarageCanvas::OpenModesPanel)
        .Operation("OpenCareerMapsPanel", &GarageCanvas::OpenCareerMapsPanel)
        .Operation("OpenDerbyMapsPanel", &GarageCanvas::OpenDerbyMapsPanel)
        .Operation("OpenCrashArenaMapsPanel", &GarageCanvas::OpenCrashArenaMapsPanel)
        .Operation("OpenCrashArenaTrialsPanel", &GarageCanvas::OpenCrashArenaTrialsPanel)
        .Operation("OpenDerbyTrialsPanel", &GarageCanvas::OpenDerbyTrialsPanel)
        .Operation("OpenFREEMODE_INDUSTRIALTrialsPanel", &GarageCanvas::OpenFREEMODE_INDUSTRIALTrialsPanel)
        .Operation("OpenCityTrialsPanel", &GarageCanvas::OpenCityTrialsPanel)
        .Operation("OpenCRASHARENA1TrialsPanel", &GarageCanvas::OpenCRASHARENA1TrialsPanel)
        .Operation("ShowGarage", &GarageCanvas::ShowGarage)
        .Operation("OpenUpgradesPanel", &GarageCanvas::OpenUpgradesPanel)
        .Operation("OpenSettingsPanel", &GarageCanvas::OpenSettingsPanel)
        .Operation("OpenPlayerProfile", &GarageCanvas::OpenPlayerProfile)
        .Operation("OpenShopPanelMoney", &GarageCanvas::OpenShopPanelMoney)
        .Operation("OpenOnlineLobby", &GarageCanvas::OpenOnlineLobby)
        .Operation("OpenDailyBonusPopup", &GarageCanvas::OpenDailyBonusPopup)
        .Operation("OpenOutOfFuelPopup", &GarageCanvas::OpenOutOfFuelPopup)
        .Operation("BackButtonClick", &GarageCanvas::BackButtonClick)
        .Operation("OpenDiscord", &GarageCanvas::OpenDiscord)
        .Operation("OpenPrivacyPolicy", &GarageCanvas::OpenPrivacyPolicy)
        .Operation("OpenContactUs", &GarageCanvas::OpenContactUs)
        .Operation("ShowWhatsNewPopup", &GarageCanvas::ShowWhatsNewPopup)
        .Operation("HidePopup", &GarageCanvas::HidePopup)
        .Operation("NextCar", &GarageCanvas::NextCar)
        .Operation("PreviousCar", &GarageCanvas::PreviousCar)
        .Operation("BuyCarWithMoney", &GarageCanvas::BuyCarWithMoney)
        .Operation("WatchVideoToUnlockCar", &GarageCanvas::WatchVideoToUnlockCar)
        .Operation("TestDriveCar", &GarageCanvas::TestDriveCar)
        .Operation("BuyCarWithReview", &GarageCanvas::BuyCarWithReview)
        .Operation("ShowComingSoonCar", &GarageCanvas::ShowComingSoonCar)
        .Operation("HideComingSoonCar", &GarageCanvas::HideComingSoonCar);
}

}  // namespace crumple
