#pragma once
// The garage hub's controller. It runs the entry sequence (the first-car choice or the home
// window with the session's popups, then the screen the last game was started from), keeps
// which window is open, and decides what the back button (Escape, a gamepad's back button)
// does from each. The operations on the displayed car (the closed-car panel, unlocking, test
// drives, the counters) are in garage_cars.cpp; the window openers and back in
// garage_windows.cpp.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarStats;
class ShowroomCamera;
class ShowroomSelector;
class LockedItem;

class GarageCanvas : public Component {
public:
    static void Describe(ComponentClass<GarageCanvas>& c);
    static inline GarageCanvas* Instance = nullptr;

    enum class OpenedWindow : int {
        main = 0,
        upgradespanel = 1,
        upgradesitems = 2,
        mode_choose = 3,
        map_choose = 4,
        derbymap_choose = 5,
        crasharenamap_choose = 6,
        mission_choose = 7,
        outoffuelpopup = 8,
        garage = 9,
        upgrade_paint = 10,
    };

    // Header and overlays.
    Ref<GameObject> BackButton;
    Ref<GameObject> SettingsButton;
    Ref<GameObject> SettingsPanel;
    Ref<GameObject> ShopPanel;
    Ref<GameObject> PlayerProfile;
    Ref<GameObject> TopBarObject;  // the header with money and level, hidden during the first-car choice

    // The closed-car panel.
    Ref<GameObject> ClosedCarPanel;
    Ref<Text> CarCostText;
    Ref<Image> LockImage;
    std::string lockSprite = "lock_closed";
    std::string UnLockSprite = "lock_open";
    Ref<Text> LevelRequiredText;
    Ref<Button> BuyCarWithMoneyButton;
    Ref<GameObject> TestDriveButton;
    Ref<GameObject> BuyCarWithAdsButton;
    Ref<GameObject> BuyCarWithReviewButton;
    Ref<Text> BuyCarWithAdsProgressText;
    Color availableLevelTextColor{0.1f, 0.9f, 0.01f, 1};
    Color notAvailableLevelTextColor{0.98f, 0.6f, 0.015f, 1};

    // The upgrade panel and the car stats panel are shown and hidden from here; what they
    // show is theirs (GarageEvents tells them when the car or the window changes).
    Ref<GameObject> UpgradeCarButton;
    Ref<GameObject> UpgradePanel;
    Ref<GameObject> CarStatsPanel;

    Ref<Text> CarOwnedCountText;
    Ref<Text> CarCount;
    Ref<GameObject> CarSelectArrows;
    Ref<GameObject> CarList;  // the car list shown while browsing
    Ref<GameObject> FreeMoney;
    Ref<GameObject> QuestsButton;  // shown with the free-money button: on the home window only
    Ref<Text> CarNameText;  // the displayed car's name

    // The home window's buttons and the selection chain.
    Ref<GameObject> CarsPanel;
    Ref<GameObject> MapsPanel;
    Ref<GameObject> ModesPanel;
    Ref<GameObject> CareerMapsPanel;
    Ref<GameObject> CrashArenaTrialsPanel;
    Ref<GameObject> DerbyTrialsPanel;
    Ref<GameObject> FREEMODE_INDUSTRIALTrialsPanel;
    Ref<GameObject> CRASHARENA1TrialsPanel;
    Ref<GameObject> CityTrialsPanel;
    Ref<GameObject> DerbyMapsPanel;
    Ref<GameObject> CrashArenaMapsPanel;
    Ref<GameObject> OutOfFuelPopup;
    Ref<GameObject> FirstCarChooseScreen;
    Ref<GameObject> StartButton;
    Ref<GameObject> OnlineButton;
    Ref<GameObject> GarageButton;
    Ref<GameObject> OpenShopButton;
    Ref<GameObject> WhatsNewPopup;
    Ref<GameObject> OnlineComingPopup;  // until the online lobby comes
    Ref<GameObject> connectingPanel;

    Ref<ShowroomSelector> Showroom;
    Ref<ShowroomCamera> _cameraCarSelection;
    int popupLayer = ~0;
    int everythingLayer = ~0;

    OpenedWindow MenuState = OpenedWindow::main;
    OpenedWindow PreviousMenuState = OpenedWindow::main;

    // The store review started for the current car; unlocks it when the app comes back.
    bool buycarwithreview = false;
    Ref<GameObject> ComingSoonCar;
    Ref<GameObject> WriteButton;
    Ref<GameObject> WriteCarText;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Entry (garage_canvas.cpp).
    void StartGarage();
    void StartFirstCarChoose();
    void OpenLastMapChoosePosition();

    // Windows and back (garage_windows.cpp).
    void ChooseCarAndStart();
    void OpenModesPanel();
    void OpenCareerMapsPanel();
    void OpenDerbyMapsPanel();
    void OpenCrashArenaMapsPanel();
    void OpenCrashArenaTrialsPanel();
    void OpenDerbyTrialsPanel();
    void OpenFREEMODE_INDUSTRIALTrialsPanel();
    void OpenCityTrialsPanel();
    void OpenCRASHARENA1TrialsPanel();
    void ShowGarage();
    void OpenUpgradesPanel();
    void OpenOutOfFuelPopup();
    void BackButtonClick();

    // Overlays, popups and outside links (garage_canvas.cpp).
    void OpenSettingsPanel();
    void OpenPlayerProfile();
    void OpenShopPanelMoney();
    void OpenOnlineLobby();
    void OpenDailyBonusPopup();
    void OpenDiscord();
    void OpenPrivacyPolicy();
    void OpenContactUs();
    void ShowWhatsNewPopup();
    void ShowConnectingPanel();
    void HideConnectingPanel();
    // The free-money and quests buttons beside the home window's car.
    void ShowHomeSideButtons(bool show);
    void ShowLockedItemPopup(LockedItem* lockedItem);
    void HidePopup(Ref<GameObject> popup);  // the close buttons of the small popups
    void WithTrustedTime(std::function<void()> action);

    // The displayed car (garage_cars.cpp).
    CarStats* CurrentCar() const;
    void SelectCarWithName(const std::string& carName);
    void NextCar();
    void PreviousCar();
    void UpdateSelectedCarUI();
    void CheckCarForAvailability();
    void UpdateCarCountText(const std::string& text);
    void UpdateCarOwnedCountText();
    void BuyCarWithMoney();
    void WatchVideoToUnlockCar();
    void TestDriveCar();
    void BuyCarWithReview();
    void OpenReviewCar();
    void ShowComingSoonCar();
    void HideComingSoonCar();

private:
    // Parts of the windows' work (garage_windows.cpp).
    void HideWindows();
    void LeaveWindow(OpenedWindow w);
    void PutRightCarOnDisplay();
    void LockOnlineButton(bool testDrive);  // greyed, with its note, while a test drive lasts
    void RestoreHomeWindow();
    void SettleCamera(OpenedWindow left);
    Routine cameraWaiter(bool flag);
    void RenderPopupLayerOnly(bool popupOnly);
    bool BackButtonShown() const;
    // The car unlocked without more to pay, and everything that shows it (garage_cars.cpp).
    void CarUnlocked(CarStats& car, const char* analyticsMethod);
    static bool LevelAllows(const CarStats& car);
    void WatchFocus();
    bool hadFocus_ = true;
};

}  // namespace crumple
