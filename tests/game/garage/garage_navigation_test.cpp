// The garage's windows played through the whole game: what a first start shows, where back
// leads from every window (the back button, Escape and a gamepad's back button), the overlays,
// the screen the last game was started from, the outside links and the cloud save on entry.
#include <fstream>
#include <iterator>
#include <string_view>

#include "game/garage/first_car_choose.h"
#include "game/nrbf/reader.h"
#include "game/services/scene_loader.h"
#include "platform/device.h"
#include "platform/vehicle/showroom.h"
#include "runtime/core/device_settings.h"
#include "runtime/input/input_system.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using GarageNavigation = GarageTest;

// Enter() leaves the game before any purchase, so the screen is checked first with nothing owned.
// Taking the car then needs two presses: BuyButton brings the success popup, and its OkButton
// closes the choice and opens home. EnterWithFirstCar() makes the same two presses for the other
// tests.
TEST_F(GarageNavigation, AFirstStartShowsTheFirstCarChoiceAndNoneOfTheHomeWindow) {
    auto run = Enter();
    EXPECT_TRUE(Active("GarageCanvas/FirstCarChoose"));
    EXPECT_FALSE(Active("GarageCanvas/CarsPanel"));
    EXPECT_FALSE(Active("GarageCanvas/Header"));
    EXPECT_FALSE(Active("GarageCanvas/BackButton"));
    EXPECT_FALSE(Active("GarageCanvas/RecordsPanel"));
    EXPECT_FALSE(Active("SceneLoader/LoaderCanvas/NoInternetPopup"));
    EXPECT_EQ(Shown("GarageCanvas/FirstCarChoose/BuyButton/Price/Cost"), "FREE");

    ASSERT_TRUE(Press("GarageCanvas/FirstCarChoose/BuyButton"));
    EXPECT_TRUE(Active("GarageCanvas/FirstCarChoose")) << "the screen waits for the success popup";
    ASSERT_TRUE(Press("GarageCanvas/PurchaseStatusPopup/SuccesPopup/Panel/OkButton"));
    EXPECT_FALSE(Active("GarageCanvas/FirstCarChoose"));
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
    EXPECT_TRUE(Active("GarageCanvas/Header"));
    EXPECT_TRUE(Active("GarageCanvas/RecordsPanel"));
    EXPECT_EQ(Garage().MenuState, W::main);
    EXPECT_EQ(PrefsStore::GetInt("FirstCarChosen"), 1);
    EXPECT_EQ(Shown("GarageCanvas/CarsPanel/GarageButton/CarOwnedCount"), "1/30 owned");
}

// Each row: how to reach the window from home, the window, and where one back leads.
struct BackCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    // Pressed in order starting at home. Each path must be reachable from the window the press
    // before it opened.
    std::vector<std::string> presses;
    W window;
    W afterBack;
};

// GoogleTest builds a new fixture for each row, so every row has its own temporary folder and its
// own new player.
class BackFromEveryWindow : public GarageTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackFromEveryWindow, LandsWhereTheWindowLeadsBack) {
    auto run = EnterWithFirstCar();
    // The four steps below level 5 add up to 2000 + 4000 + 6000 + 8000 = 20000, and the helper
    // sets 20001, just past the threshold.
    ReachLevel(5);  // the crash arenas' lock opens at level 5
    for (const std::string& path : GetParam().presses) ASSERT_TRUE(Press(path)) << path;
    // An assertion, not an expectation: from a wrong window the checks after the back press would
    // say nothing about this row.
    ASSERT_EQ(Garage().MenuState, GetParam().window);
    EXPECT_FALSE(Active("GarageCanvas/CarsPanel/QuestsButton")) << "the home window's quests button stays home";
    EXPECT_FALSE(Active("GarageCanvas/CarsPanel/FreeMoney"));
    ASSERT_TRUE(Active("GarageCanvas/BackButton"));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_EQ(Garage().MenuState, GetParam().afterBack);
    // The checks below follow from where back lands. Home hides the back button and shows the
    // start, quests and settings buttons; any other landing window must show the exact opposite.
    const bool home = GetParam().afterBack == W::main;
    EXPECT_EQ(Active("GarageCanvas/BackButton"), !home);
    EXPECT_EQ(Active("GarageCanvas/CarsPanel/StartButton"), home);
    EXPECT_EQ(Active("GarageCanvas/CarsPanel/QuestsButton"), home);
    EXPECT_EQ(Active("GarageCanvas/Header/SettingsButton"), home);
    // Of the landing windows in the rows, only the modes and career maps live in the maps panel.
    // TrialSeries lands on map_choose and expects the panel; UpgradesFromBrowsing lands on garage
    // and expects it hidden, although neither is home.
    EXPECT_EQ(Active("GarageCanvas/MapsPanel"), !home && GetParam().afterBack != W::garage);
}

const std::string kStart = "GarageCanvas/CarsPanel/StartButton";
// Ends with a slash, as kCareer does, so that a button's name can be appended directly; kStart is
// a whole path.
const std::string kModes = "GarageCanvas/MapsPanel/ModesPanel/";
const std::string kCareer = "GarageCanvas/MapsPanel/CareerMapsPanel/";

// Back climbs one window at a time: TrialSeries is three presses deep and lands on the career
// maps, not on the modes or home. The last argument names the rows, which gives for example
// Windows/BackFromEveryWindow.LandsWhereTheWindowLeadsBack/Modes.
INSTANTIATE_TEST_SUITE_P(
    Windows, BackFromEveryWindow,
    ::testing::Values(BackCase{"CarBrowsing", {"GarageCanvas/CarsPanel/GarageButton"}, W::garage, W::main},
                      BackCase{"Modes", {kStart}, W::mode_choose, W::main},
                      BackCase{"CareerMaps", {kStart, kModes + "CareerButton"}, W::map_choose, W::mode_choose},
                      BackCase{"DerbyMaps", {kStart, kModes + "DerbyButton"}, W::derbymap_choose, W::mode_choose},
                      BackCase{"CrashArenaMaps", {kStart, kModes + "CrashArenaButton"}, W::crasharenamap_choose,
                               W::mode_choose},
                      BackCase{"TrialSeries", {kStart, kModes + "CareerButton", kCareer + "CityTrialsButton"},
                               W::mission_choose, W::map_choose},
                      BackCase{"UpgradesFromBrowsing",
                               {"GarageCanvas/CarsPanel/GarageButton", "GarageCanvas/CarsPanel/UpgradeCarButton"},
                               W::upgradespanel, W::garage}),
    [](const auto& info) { return std::string(info.param.name); });

// The upgrade windows lead back to their panel, and the panel leads back to whatever opened it.
// Home is the opener here, while the UpgradesFromBrowsing row covers car browsing.
TEST_F(GarageNavigation, BackFromTheUpgradeWindowsLeadsThroughThePanelToWhereItWasOpened) {
    auto run = EnterWithFirstCar();
    Garage().OpenUpgradesPanel();  // from home
    EXPECT_EQ(Garage().PreviousMenuState, W::main);
    // The state is set by hand instead of pressing through the panel, so this checks only how
    // BackButtonClick() chooses its target from MenuState.
    Garage().MenuState = W::upgradesitems;  // the panel's wheels window
    Garage().BackButtonClick();
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    Garage().MenuState = W::upgrade_paint;
    Garage().BackButtonClick();
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    // The two backs before this one must not have overwritten the remembered opener. If they had,
    // the panel would lead back to itself or to an inner window instead of home.
    Garage().BackButtonClick();
    EXPECT_EQ(Garage().MenuState, W::main);
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
    EXPECT_FALSE(Active("GarageCanvas/UpgradePanelWindow"));
}

TEST_F(GarageNavigation, TheCameraTurnsByItselfAtHomeButNotAfterTheUpgradePanelOfBrowsing) {
    auto run = EnterWithFirstCar();
    // The reference is held through the whole test, which works because no scene is loaded after
    // this line.
    ShowroomCamera& camera = *Garage()._cameraCarSelection;
    EXPECT_TRUE(camera.autoTurn);
    Browse("L04");
    EXPECT_FALSE(camera.autoTurn);
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/UpgradeCarButton"));
    // The panel switches the whole camera component off, whereas browsing only stops its
    // self-turning.
    EXPECT_FALSE(camera.enabled());
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // The component is enabled again with a delay, not by the back press itself, so checking
    // without these frames would find it still off.
    run->Frames(40);  // the camera comes back after a second
    EXPECT_TRUE(camera.enabled());
    EXPECT_FALSE(camera.autoTurn);
    EXPECT_LT(camera.idleTimer, 0);
    // This second back leaves browsing for home, and only there does the turning start again.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_TRUE(camera.autoTurn);
}

// An overlay lies over a window without replacing it as the current one, so closing it must leave
// MenuState as it was. Each block ends at home, where the next one begins.
TEST_F(GarageNavigation, OverlaysCloseAloneAndTheirButtonsCloseThemAgain) {
    auto run = EnterWithFirstCar();
    // The shop over the modes window: back closes the shop only.
    ASSERT_TRUE(Press(kStart));
    ASSERT_TRUE(Press("GarageCanvas/Header/OpenShopButton"));
    EXPECT_TRUE(Active("GarageCanvas/ShopPanel"));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_FALSE(Active("GarageCanvas/ShopPanel"));
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
    // The modes window is still open beneath and has its own way back, so the button stays after
    // the shop has gone.
    EXPECT_TRUE(Active("GarageCanvas/BackButton"));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));

    // The profile and shop buttons close what they opened.
    ASSERT_TRUE(Press("GarageCanvas/Header/ProfileButton"));
    EXPECT_TRUE(Active("GarageCanvas/PlayerProfile"));
    ASSERT_TRUE(Press("GarageCanvas/Header/ProfileButton"));
    EXPECT_FALSE(Active("GarageCanvas/PlayerProfile"));
    ASSERT_TRUE(Press("GarageCanvas/Header/OpenShopButton"));
    // The second press on the same button closes the shop, with no use of the back button.
    ASSERT_TRUE(Press("GarageCanvas/Header/OpenShopButton"));
    EXPECT_FALSE(Active("GarageCanvas/ShopPanel"));
    EXPECT_TRUE(Active("GarageCanvas/Header/SettingsButton"));
    // Over home the back button belongs to the overlay alone and has to vanish with it, unlike
    // over the modes window above.
    EXPECT_FALSE(Active("GarageCanvas/BackButton"));

    // Settings hide the home window; back brings it again.
    ASSERT_TRUE(Press("GarageCanvas/Header/SettingsButton"));
    EXPECT_TRUE(Active("GarageCanvas/SettingsPanel"));
    EXPECT_FALSE(Active("GarageCanvas/CarsPanel"));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_FALSE(Active("GarageCanvas/SettingsPanel"));
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
    EXPECT_EQ(Garage().MenuState, W::main);
}

TEST_F(GarageNavigation, EscapeAndTheGamepadsBackButtonGoBackWhereTheBackButtonIsShown) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(Press(kStart));
    ASSERT_TRUE(Press(kModes + "CareerButton"));
    // The key is held for one frame so that the game can see it, then released, which makes one
    // step back: career maps to modes. The gamepad's button then takes the second step, modes to
    // home.
    InputSystem::PressKey(Key::Escape);
    run->Frames(1);
    InputSystem::ReleaseKey(Key::Escape);
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
    InputSystem::GamepadConnected(0);
    InputSystem::SetGamepadButton(0, GamepadButton::Back, true);
    run->Frames(1);
    InputSystem::SetGamepadButton(0, GamepadButton::Back, false);
    run->Frames(1);
    EXPECT_EQ(Garage().MenuState, W::main);
    // At home there is no back: Escape leaves everything as it is.
    InputSystem::PressKey(Key::Escape);
    run->Frames(1);
    InputSystem::ReleaseKey(Key::Escape);
    EXPECT_EQ(Garage().MenuState, W::main);
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
}

TEST_F(GarageNavigation, TheOutOfFuelPopupReturnsToTheWindowItCameOver) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(Press(kStart));
    // Opened by a direct call, so no map has to be started with an empty tank. The popup takes
    // over MenuState, which means the window beneath has to be remembered for the close button to
    // restore it.
    Garage().OpenOutOfFuelPopup();
    EXPECT_EQ(Garage().MenuState, W::outoffuelpopup);
    EXPECT_TRUE(Active("GarageCanvas/OutOfFuelPopup"));
    ASSERT_TRUE(Press("GarageCanvas/OutOfFuelPopup/Panel/CloseButton"));
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
    EXPECT_FALSE(Active("GarageCanvas/OutOfFuelPopup"));
}

TEST_F(GarageNavigation, EnteringAfterADerbyTrialOpensItsSeriesAndBackGoesToTheCareerMaps) {
    { auto run = EnterWithFirstCar(); }
    // The first run ended with its block above, so the two games never exist at once. This one
    // continues on the same folder, where the first car is already taken.
    auto run = std::make_unique<GameRun>(data, RunOptions{.language = "en"});
    ASSERT_TRUE(run->RunUntilScene("Garage"));
    run->Frames(40);
    // Has to be set before the garage is loaded again, because the entry picks its window from it.
    SessionData::Instance->LastMap = SessionData::LastMapChoosePosition::Trials_Derby;
    SceneLoader::Instance->LoadLevelByName("Garage");
    run->Frames(60);
    ASSERT_EQ(Garage().MenuState, W::mission_choose);
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/DerbyTrialsPanel"));
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    // The entry jumped straight to the series, so no career maps window was opened on the way.
    // Back still leads there, by the window's place in the menu and not by what was visited.
    EXPECT_EQ(Garage().MenuState, W::map_choose);
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/CareerMapsPanel"));
}

TEST_F(GarageNavigation, AFreeRideStartedFromTheModesWindowComesBackToIt) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(Press(kStart));
    ASSERT_TRUE(Press(kModes + "FreeRide_City"));
    // The ride has to be really under way first, so that the garage is entered from another scene
    // as after a real play.
    ASSERT_TRUE(run->RunUntilScene("City"));
    run->Frames(40);
    SceneLoader::Instance->LoadLevelByName("Garage");
    ASSERT_TRUE(run->RunUntilScene("Garage"));
    run->Frames(5);
    EXPECT_EQ(Garage().MenuState, W::mode_choose);
    EXPECT_TRUE(Active("GarageCanvas/MapsPanel/ModesPanel/FreeRide_City"));
}

TEST_F(GarageNavigation, WithoutNetworkTheHomeWindowSaysSoAndTheOnlineButtonWaits) {
    auto run = EnterWithFirstCar();
    TheDevice().reachability = NetworkReachability::NotReachable;
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/OnlineButton"));
    EXPECT_TRUE(Active("SceneLoader/LoaderCanvas/NoInternetPopup"));
    EXPECT_FALSE(Active("GarageCanvas/OnlineComingPopup"));
    TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Nothing is pressed here: the popup has to close by itself once the network is back.
    run->Frames(40);  // the popup sees the network come back
    EXPECT_FALSE(Active("SceneLoader/LoaderCanvas/NoInternetPopup"));
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/OnlineButton"));
    EXPECT_TRUE(Active("GarageCanvas/OnlineComingPopup"));
    ASSERT_TRUE(Press("GarageCanvas/OnlineComingPopup/Panel/OkButton"));
    EXPECT_FALSE(Active("GarageCanvas/OnlineComingPopup"));
}

TEST_F(GarageNavigation, TheOutsideLinksOpenOnlyTheGamesOwnAddresses) {
    auto run = EnterWithFirstCar();
    // The list may already hold addresses from before, so only what comes after this count is
    // compared. With 2 entries at the start, the three links are entries 2 to 4.
    std::size_t before = Application::urlsOpened().size();
    ASSERT_TRUE(Press("GarageCanvas/Header/SettingsButton"));
    for (const char* link : {"PrivacyButton", "ContactButton", "CommunityButton"}) {
        ASSERT_TRUE(Press(std::string("GarageCanvas/SettingsPanel/Panel/") + link));
    }
    std::vector<std::string> opened(Application::urlsOpened().begin() + static_cast<long>(before),
                                    Application::urlsOpened().end());
    // The order is that of the presses, so each button is tied to its address; the contact button
    // leads to the store page.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(GameConstants::PrivacyPolicyURL),
                                                std::string(GameConstants::StorePageURL),
                                                std::string(GameConstants::CommunityURL)}));
    // Anything but a web address is refused before the desktop's opener sees it.
    Application::OpenURL("file:///etc/passwd");
    Application::OpenURL("--help");
    // Still only the three links: a refused address is not recorded as opened.
    EXPECT_EQ(Application::urlsOpened().size(), before + 3);
}

// The money of the cloud copy of the record, as the local account stores it.
float CloudMoney(const std::string& data) {
    // Binary mode keeps the bytes as stored. A missing file gives an empty text, which has no
    // blank line and so returns -1 below.
    std::ifstream in(data + "/saved_games/TVX.savedgame", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t body = text.find("\n\n");
    if (body == std::string::npos) return -1;
    // The record starts after the two line breaks that end the header: with the blank line at 10
    // in a file of 50 bytes, it is the 38 bytes from 12 on. The span only points into text, which
    // must outlive the read.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()) + body + 2, text.size() - body - 2);
    nrbf::SavedValuesReadResult read = nrbf::ReadSavedValues(bytes);
    return read.record ? read.record->Money : -1;
}

TEST_F(GarageNavigation, EnteringTheGarageBringsTheCloudCopyUpToThePlayJustEnded) {
    auto run = EnterWithFirstCar();
    GameData::setMoney(1234.5f);
    GameData::Save(false);  // as a play saves its end on the device
    run->Frames(5);
    // Saving on the device alone must not reach the cloud copy. The check also holds when there is
    // no copy yet, since CloudMoney() then gives -1.
    EXPECT_NE(CloudMoney(data), 1234.5f);
    SceneLoader::Instance->LoadLevelByName("Garage");
    run->Frames(60);
    EXPECT_FLOAT_EQ(CloudMoney(data), 1234.5f);
}

}  // namespace
}  // namespace crumple::test
