// The upgrade panel in the real garage: the price of each level, buying with money, the one
// rewarded ad for a level a little out of reach, the shop beyond that, the tutorial's free
// level, a category at its top level, and the stats panel's bars and preview.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "game/garage/car_stats_panel.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/tuning_cam_config.h"
#include "game/garage/upgrade_panel.h"
#include "game/progression/game_data.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/car_stats.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "runtime/core/device_settings.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using Type = UpgradePanel::UpgradeType;

// The rows fit price × level / 1960, rounded and then multiplied by 10. For 10000 at level 5 that
// is 25.51, so 26 and 260. Rounding the price of one level first would give 5 × 50 = 250, so the
// rows also pin the order of the steps. An exact half goes to the even neighbor: 2.5 to 2, 3.5 to
// 4.
TEST(UpgradeCost, GrowsWithTheCarsPriceAndTheLevelAndRoundsHalvesToEven) {
    struct Case {
        float carCost;
        // The level being bought, from 1 to 10, not the one already installed.
        int level;
        int cost;
    };
    const Case cases[] = {
        {49000, 1, 250}, {49000, 2, 500}, {49000, 8, 2000}, {49000, 9, 2250}, {49000, 10, 2500},
        {10000, 1, 50},  {10000, 4, 200}, {10000, 5, 260},  {10000, 9, 460},  {10000, 10, 510},
        {4900, 1, 20},   // x = 2.5 rounds down to 2
        {6860, 1, 40},   // x = 3.5 rounds up to 4
        {5000, 1, 30},   {3000000, 1, 15310},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradePanel::UpgradeCost(c.carCost, c.level), c.cost) << c.carCost << " level " << c.level;
    }
}

// The garage of a new player with the first car taken, the upgrade panel of that car open
// from car browsing.
class UpgradePanelTest : public GarageTest {
protected:
    // Sets the network state itself so that the ads do not depend on the machine running the test.
    // The destructor takes the setting back, or it would leak into later tests.
    UpgradePanelTest() { TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    ~UpgradePanelTest() override { TheDevice().reachability.reset(); }

    // The car's price decides the levels' prices; 49000 gives 250 a level.
    void Open(float carCost = 49000) {
        // The order matters: the price is set before the panel opens, so the first text shown is
        // already worked out from it. The panel pointer is fetched after the press and two frames.
        run = EnterWithFirstCar();
        // Browse asserts inside itself, and such a failure would end just that helper. The wrapper
        // makes it end Open() as well.
        ASSERT_NO_FATAL_FAILURE(Browse(GameData::PlayerCar()));
        car = &Car();
        car->CarCost = carCost;
        ASSERT_TRUE(Press("GarageCanvas/CarsPanel/UpgradeCarButton"));
        run->Frames(2);
        panel = UpgradePanel::Instance;
        ASSERT_TRUE(panel);
        ASSERT_EQ(Garage().MenuState, W::upgradespanel);
    }
    // Takes the stored name of the upgrade, which can differ from the panel's type: Type::control
    // is stored as "steer".
    int Stored(const char* upgrade) const { return car->GetCarUpgradeLevel(upgrade); }
    // These two overloads ask whether a widget or an object can be seen, and count an empty
    // reference as not shown. They hide the garage helper of the same name that returns a text by
    // path, so texts are read from the widgets here.
    template <typename T>
    static bool Shown(const Ref<T>& widget) {
        return widget && widget->gameObject().activeInHierarchy();
    }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    // Presses the real button, so a hidden or blocked one fails the test instead of being
    // bypassed.
    void Buy() {
        ASSERT_TRUE(Press("GarageCanvas/UpgradePanelWindow/UpgradePanel/UpgradeWindow/BuyButton"));
        run->Frames(3);  // a rewarded ad pays in the next frame
    }

    // Owns the running game. car and panel point into its scene and must not be used after
    // run.reset().
    std::unique_ptr<GameRun> run;
    CarStats* car = nullptr;
    UpgradePanel* panel = nullptr;
};

TEST_F(UpgradePanelTest, ALevelBoughtWithMoneyIsStoredAndRaisesTheStat) {
    Open();
    EXPECT_EQ(panel->_upgradeType, Type::engine) << "the panel opens on the engine";
    GameData::setMoney(300);
    // Both are read before the purchase, as the checks below look at the change.
    float speed = car->carControllerV3->maximumSpeed;
    float engine = car->EngineValue;
    EXPECT_EQ(panel->UpgradeCostText->text, "250");
    // The icon stands for paying with money. Its counterpart is the video icon of the next test.
    EXPECT_TRUE(Shown(panel->UpgradeButtonIcon)) << "affordable: paid with money";
    Buy();
    EXPECT_EQ(Stored("engine"), 1);
    EXPECT_FLOAT_EQ(GameData::Money(), 50);
    // A level adds 4 percent of the original value, not of the current one, so the gain per level
    // stays the same.
    EXPECT_FLOAT_EQ(car->EngineValue, engine + car->OriginalEngineValue * 0.04f);
    EXPECT_GT(car->carControllerV3->maximumSpeed, speed);
    EXPECT_EQ(panel->EngineUpgradeLevelText->text, "1");
    // The category shows the installed level, 1, while the window shows the one on offer, 2.
    EXPECT_EQ(panel->UpgradeLevelText->text, "2");

    // The level and the money outlive the garage: a fresh car reads them back.
    run.reset();
    // A new run, so the level and the money can come from nothing but the stored preferences.
    run = Enter();
    EXPECT_EQ(PrefsStore::GetInt("car_" + GameData::PlayerCar() + "_upgrade_engine_level_installed", 0), 1);
    EXPECT_FLOAT_EQ(GameData::Money(), 50);
}

TEST_F(UpgradePanelTest, ALevelALittleOutOfReachIsOneAdAwayAndMoreOpensTheShop) {
    Open();
    GameData::setMoney(50);
    // Shown again after the money changed, so that the button picks its icon for 50 and not for
    // the earlier sum.
    panel->ShowUpgradeWindow(Type::engine);
    EXPECT_EQ(panel->UpgradeCostText->text, "250");
    EXPECT_TRUE(Shown(panel->UpgradeButtonVideoIcon));
    EXPECT_FALSE(Shown(panel->UpgradeButtonIcon));
    Buy();
    // The counter tells the two ways of paying apart, since the stored level alone would look the
    // same for both.
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[UpgradePanel].BuyUpgrade()");
    EXPECT_EQ(Stored("engine"), 1) << "the ad paid the level";
    EXPECT_FLOAT_EQ(GameData::Money(), 50) << "and the money stayed";

    // 1999 money for the 2000 of level 8: still the ad.
    car->InstallCarUpgradeLevel("engine", 7);
    panel->ShowUpgradeWindow(Type::engine);
    GameData::setMoney(1999);
    EXPECT_EQ(panel->UpgradeCostText->text, "2000");
    EXPECT_TRUE(Shown(panel->UpgradeButtonVideoIcon));
    Buy();
    EXPECT_EQ(Stored("engine"), 8);
    // Buying level 8 raises the count by exactly one.
    EXPECT_EQ(run->ads.rewardedShown(), 2);

    // Level 9 costs 2250: no ad, the shop instead, and nothing bought.
    EXPECT_EQ(panel->UpgradeCostText->text, "2250");
    // The money icon does not mean that the player can afford the level: here 1999 stands against
    // 2250. It means that no ad is offered.
    EXPECT_TRUE(Shown(panel->UpgradeButtonIcon));
    GameData::setMoney(0);
    panel->ShowUpgradeWindow(Type::engine);
    // Pressing must change neither the ad count nor the level nor the money.
    Buy();
    EXPECT_EQ(run->ads.rewardedShown(), 2);
    EXPECT_EQ(Stored("engine"), 8);
    EXPECT_FLOAT_EQ(GameData::Money(), 0);
}

TEST_F(UpgradePanelTest, WithoutNetworkAShortPlayerGetsThePopupAndNothingChanges) {
    Open();
    GameData::setMoney(10);
    // Cut after the panel is open, so the purchase itself is what notices the missing network.
    // With 10 money against a price of 250 it would otherwise turn to the ad.
    TheDevice().reachability = NetworkReachability::NotReachable;
    Buy();
    EXPECT_EQ(run->ads.rewardedShown(), 0);
    EXPECT_EQ(Stored("engine"), 0);
    EXPECT_FLOAT_EQ(GameData::Money(), 10);
    ASSERT_TRUE(NoInternetPopup::Instance);
    EXPECT_TRUE(NoInternetPopup::Instance->gameObject().activeSelf());
}

TEST_F(UpgradePanelTest, TheTutorialsFirstStepUpgradesForFree) {
    Open();
    GameData::setIsTutorialStarted(true);
    // Free levels need both the started tour and step 1. The money is 0, so a price above zero
    // could not be paid from it.
    GameData::setTutorialStep(1);
    GameData::setMoney(0);
    panel->ShowUpgradeWindow(Type::nitro);
    EXPECT_EQ(panel->UpgradeCostText->text, "0");
    Buy();
    EXPECT_EQ(Stored("nitro"), 1);
    // The level is a gift and not an ad in disguise.
    EXPECT_EQ(run->ads.rewardedShown(), 0);
}

TEST_F(UpgradePanelTest, ACategoryAtItsTopLevelShowsItsCheckmarkAndNoButton) {
    Open();
    // Installed directly and not bought, so both panels have to be refreshed by hand before
    // anything is checked.
    car->InstallCarUpgradeLevel("steer", 10);
    panel->ShowUpgradeWindow(Type::control);
    CarStatsPanel::Instance->UpdateCarStats();
    run->Frames(2);
    EXPECT_TRUE(Shown(panel->ControlUpgradeCheckmark));
    EXPECT_FALSE(Shown(panel->ControlUpgradeAvailableArrow));
    EXPECT_FALSE(Shown(panel->ControlUpgradeLevelBack));
    // At the top there is no next level, so the text stays at 10 instead of running on to 11.
    EXPECT_EQ(panel->UpgradeLevelText->text, "10");
    EXPECT_FALSE(Shown(panel->UpgradeWindowButton));
    EXPECT_FALSE(panel->UpgradeCostText->gameObject().activeSelf());
    EXPECT_FALSE(Shown(CarStatsPanel::Instance->controlUpgradeArrow));
    // The engine is still at the start, so its arrows must remain. This rules out that the refresh
    // hid them all.
    EXPECT_TRUE(Shown(CarStatsPanel::Instance->engineUpgradeArrow));
    EXPECT_TRUE(Shown(panel->EngineUpgradeAvailableArrow));
    GameData::setMoney(1e6f);
    // Called directly because the button is hidden. With a million in hand, the top level is the
    // one thing left to refuse the purchase.
    panel->BuyUpgrade();
    EXPECT_EQ(Stored("steer"), 10) << "no eleventh level";
    EXPECT_FLOAT_EQ(GameData::Money(), 1e6f);
}

TEST_F(UpgradePanelTest, TheStatsPanelShowsTheValueTimesTenAndTheNextLevelsGain) {
    Open();
    car->OriginalEngineValue = 100;
    // Installing level 0 makes the car work out its value from the new original, which setting the
    // field alone would not show.
    car->InstallCarUpgradeLevel("engine", 0);
    CarStatsPanel::Instance->UpdateCarStats();
    panel->ShowUpgradeWindow(Type::engine);
    run->Frames(30);  // the texts are typed in over half a second
    CarStatsPanel& stats = *CarStatsPanel::Instance;
    // An original of 100 gives a value of 60 at level 0, shown times ten as 600. The next level
    // adds 4, shown as 40+.
    EXPECT_EQ(stats.engineStatTextValue->text, "600");
    EXPECT_EQ(stats.engineUpgradedStatTextValue->text, "40+");
    EXPECT_TRUE(Shown(stats.engineUpgradedStatTextValue));
    // The bar is the plain value over 260: 60 / 260 is about 0.231, and 64 / 260 for the next
    // level about 0.246.
    EXPECT_NEAR(stats.engineValueImage->fillAmount, 60.0f / 260, 1e-4);
    EXPECT_NEAR(stats.engineUpgradedValueImage->fillAmount, 64.0f / 260, 1e-4) << "the next level's bar";
    std::string model = car->CarModel;
    // toupper is undefined for negative values, and a plain char may be negative, hence the cast
    // to unsigned char first.
    for (char& ch : model) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(stats.Model->text, model);
}

// The staging as the garage's windows drive it: nothing before the panel opens, the hood open
// and the camera parked for the engine, the wheels angled in their window and after it, and
// everything back once the player leaves.
TEST_F(UpgradePanelTest, TheCarIsStagedOnlyWhileThePanelIsOpen) {
    // Does the first half of Open() by hand, because the car has to be looked at before the panel
    // opens.
    run = EnterWithFirstCar();
    car = &Car();
    auto* tuning = car->GetComponent<TuningCamConfig>();
    ASSERT_TRUE(tuning && tuning->HoodJoint);
    ShowroomCamera* camera = Garage()._cameraCarSelection.get();
    ASSERT_TRUE(camera);
    Quaternion rest = tuning->HoodJoint->transform().localRotation;
    // Compares one component of the hinge's quaternion with its value at rest. If the rest is
    // unrotated, 0.1 is a turn of about 11.5 degrees, so a hood still settling counts as closed.
    auto hoodOpen = [&] { return std::fabs(tuning->HoodJoint->transform().localRotation.x - rest.x) > 0.1f; };
    // Asks for the flag on each front wheel and ignores the rear ones. A single front wheel
    // without it makes the answer false.
    auto wheelsAngled = [&] {
        for (VehicleWheel* w : car->gameObject().GetComponentsInChildren<VehicleWheel>()) {
            if (w->axle == Axle::Front && !w->previewSteering) return false;
        }
        return true;
    };
    // Over three seconds at 30 frames a second, enough for a hood that was wrongly told to open to
    // be seen doing it.
    run->Frames(100);
    EXPECT_FALSE(hoodOpen()) << "the home window shows the car as it stands";
    EXPECT_TRUE(camera->enabled());

    ASSERT_NO_FATAL_FAILURE(Browse(car->CarName));
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/UpgradeCarButton"));
    run->Frames(100);
    EXPECT_TRUE(hoodOpen());
    EXPECT_FALSE(camera->enabled()) << "parked at the engine's close-up";
    // A disabled camera could be parked anywhere, so its place is checked as well.
    EXPECT_LT(Vector3::Distance(camera->transform().position(), tuning->EngineCam->transform().position()), 0.01f);

    ASSERT_TRUE(Press("GarageCanvas/UpgradePanelWindow/UpgradePanel/Categories/Wheels"));
    // The hood has to close while the wheels turn: moving to another window undoes the engine's
    // staging instead of adding to it.
    run->Frames(100);
    EXPECT_EQ(Garage().MenuState, W::upgradesitems);
    EXPECT_FALSE(hoodOpen());
    EXPECT_TRUE(wheelsAngled());
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    run->Frames(10);
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    EXPECT_TRUE(wheelsAngled()) << "back from the wheels the rims stay shown";
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    run->Frames(60);
    EXPECT_EQ(Garage().MenuState, W::garage);
    // Leaving the panel is what ends the staging, not leaving the wheels window, which the check
    // before this one showed.
    EXPECT_FALSE(wheelsAngled());
    EXPECT_FALSE(hoodOpen());
    EXPECT_TRUE(camera->enabled()) << "the player can orbit the car again";
}

}  // namespace
}  // namespace crumple::test
