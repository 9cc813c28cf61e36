// Every rewarded button of the garage, pressed as a player would in one visit, names its
// control to the ad service with its own placement label: offline the press brings the
// no-internet popup and no ad, online exactly one ad whose impression carries the label.
#include <functional>

#include "game/garage/daily_reward_popup.h"
#include "game/garage/locked_item_popup.h"
#include "game/garage/paint_upgrades.h"
#include "game/garage/upgrade_panel.h"
#include "game/garage/wheels_upgrades.h"
#include "game/services/no_internet_popup.h"
#include "runtime/core/device_settings.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

// These three end in a slash, and are strings rather than character pointers so that the rows can
// add names to them with a plus.
const std::string kUpgrades = "GarageCanvas/UpgradePanelWindow/UpgradePanel/";
const std::string kQuests = "GarageCanvas/QuestsWindow/";
const std::string kShop = "GarageCanvas/ShopPanel/Panel/Offers/Viewport/Content/";

// One visit serves all rows, so the fixture holds a single run. The helpers put the look items
// just out of reach, which is what makes their install buttons ask for an ad.
class RewardedPlacements : public GarageTest {
protected:
    RewardedPlacements() { Online(true); }
    ~RewardedPlacements() override { TheDevice().reachability.reset(); }

    // Sets the override on the device, which is switched back and forth for every row. The
    // destructor removes it.
    static void Online(bool on) {
        TheDevice().reachability = on ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Press(path)) << path;
        run->Frames(3);  // a rewarded ad pays in the next frame
    }
    // Look items a little out of reach: 2000 against 1999 money, one ad away.
    static void PaintOutOfReach() {
        PaintUpgrades& paint = *PaintUpgrades::Instance;
        CarStats& car = Car();
        // The paint after the stored one, with 35 wrapping round to 0, so it is never the paint
        // already on the car.
        PaintItem& other = *paint.PaintItems.at(static_cast<std::size_t>((car.CurrentPaintId() + 1) % 36));
        other.ItemPrice = 100;
        car.CarCost = 200000;
        GameData::setMoney(1999);
        // Last, because choosing the item works out its price from the cost and divisor set above:
        // 200000 / 100 = 2000.
        other.SelectItem();
    }
    static void RimOutOfReach() {
        WheelsUpgrades& wheels = *WheelsUpgrades::Instance;
        CarStats& car = Car();
        car.CarCost = 100000;
        GameData::setMoney(1999);
        // These are indexes, one below the rim id: index 29 is rim 30, and index 30, rim 31, is
        // taken when the car already wears rim 30.
        wheels.WheelItems.at(car.CurrentRimsId == 30 ? 30 : 29)->SelectItem();
        wheels.SuspSlider->SetValue(0.2f);  // a rim and a stance: 1000 each
    }

    std::unique_ptr<GameRun> run;
};

// Plays all rows in one garage visit. Each row's before step starts from the screen the previous
// row left behind, so rows cannot be moved, dropped or run alone without changing their
// neighbours' steps.
TEST_F(RewardedPlacements, EachButtonAsksForItsOwnLabelThroughTheOneAdService) {
    struct Row {
        const char* label;
        std::string button;
        std::function<void()> before;  // puts the button on screen
    };
    const Row rows[] = {
        {"[FirstCarChoose].BuyFirstCar()", "GarageCanvas/FirstCarChoose/BuyButton",
         [] { ASSERT_TRUE(Press("GarageCanvas/FirstCarChoose/CarList/Viewport/Content/L08")); }},
        {"[DailyRewardItem].CollectX2() day: 1", "DailyRewardCanvas/DailyRewardPopup/Panel/Days/Day1/CollectX2Button",
         [this] {
             // Clears the success popup left by the first car's purchase. The plain reward is then
             // collected, which brings up the button for doubling it.
             Tap("GarageCanvas/PurchaseStatusPopup/SuccesPopup/Panel/OkButton");
             Tap("DailyRewardCanvas/DailyRewardPopup/Panel/Days/Day1/CollectButton");
         }},
        {"[QuestUI].CollectWithReward()", kQuests + "Rows/FreeMoney/CollectX2Button",
         [this] {
             DailyRewardPopup::Instance->ClosePopup();
             run->Frames(30);
             // As with the daily reward, the quest is collected first and the doubling button
             // comes after it.
             Tap(kQuests + "Rows/FreeMoney/CollectButton");
         }},
        {"[QuestManager].RefreshQuests()", kQuests + "RerollButton", [] {}},
        {"[FreeMoneyButton].WatchAdAndGetFreeMoney() GARAGE", "GarageCanvas/CarsPanel/FreeMoney",
         [this] { Tap(kQuests + "CloseButton"); }},
        {"[ShopItem].FreeFuel()", kShop + "FreeFuel/WatchButton",
         [this] {
             Tap("GarageCanvas/Header/OpenShopButton");
             // Leaves room in the tank before the free fuel is asked for.
             GameData::setFuel(3);
         }},
        {"[FreeMoneyButton].WatchAdAndGetFreeMoney() SHOP", kShop + "FreeMoney/WatchButton", [] {}},
        {"[AvatarItem].ChooseAvatar()", "GarageCanvas/PlayerProfile/Panel/Avatars/Viewport/Content/Avatar9",
         [this] {
             // Closes the shop that the two rows before were played in.
             Garage().BackButtonClick();
             Tap("GarageCanvas/Header/ProfileButton");
         }},
        {"[OutOfFuelPopup].Refill()", "GarageCanvas/OutOfFuelPopup/Panel/RefillButton",
         [this] {
             Garage().BackButtonClick();
             Tap("GarageCanvas/CarsPanel/StartButton");
             Garage().OpenOutOfFuelPopup();
             GameData::setFuel(0);
         }},
        {"[LockedItemPopup].WatchVideoToUnlock()", "GarageCanvas/LockedItemPopup/PopupPanel/Panel/AdsButton",
         [this] { Tap("GarageCanvas/MapsPanel/ModesPanel/CrashArenaButton/Lock"); }},
        {"[UpgradePanel].BuyUpgrade()", kUpgrades + "UpgradeWindow/BuyButton",
         [this] {
             // The popup from the row before is hidden, then the modes window is left, so that the
             // cars can be browsed again.
             LockedItemPopup::Instance->Hide();
             Garage().BackButtonClick();
             Browse(GameData::PlayerCar());
             Car().CarCost = 49000;  // 250 a level
             Tap("GarageCanvas/CarsPanel/UpgradeCarButton");
             // 50 against a level price of 250: too little to pay with money, so the buy button
             // turns to an ad.
             GameData::setMoney(50);
             UpgradePanel::Instance->ShowUpgradeWindow(UpgradePanel::UpgradeType::engine);
         }},
        {"[PaintUpgrades].CollectWithReward()", kUpgrades + "PaintWindow/InstallButton",
         [this] {
             Tap(kUpgrades + "Categories/Paint");
             PaintOutOfReach();
         }},
        {"[WheelsUpgrades].CollectWithReward()", kUpgrades + "WheelsWindow/InstallButton",
         [this] {
             // The paint's install closed its window by itself.
             Tap(kUpgrades + "Categories/Wheels");
             RimOutOfReach();
         }},
        {"[GarageCanvas].TestDriveCar()", "GarageCanvas/ClosedCarPanel/TestDriveButton",
         [this] {
             Garage().BackButtonClick();  // back in car browsing, where the upgrades were opened
             // Golf is a car the player does not own, so choosing it brings up the closed car
             // panel with its test drive.
             Tap("GarageCanvas/CarList/Viewport/Content/Golf");
         }},
        {"[GarageCanvas].WatchVideoToUnlockCar()", "GarageCanvas/ClosedCarPanel/BuyCarWithAdsButton",
         [this] {
             Garage().BackButtonClick();
             Browse("Golf");  // its test drive taken: the ads now unlock it
         }},
    };

    // Started after the table is built. The steps reach run through this when they are called, so
    // it only has to exist before the loop.
    run = Enter();
    for (const Row& row : rows) {
        // Adds the label to every failure inside the loop, since all rows share the same lines.
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(row.before());
        // Counted after the before step, so the two checks below measure only the presses on the
        // row's own button.
        const int shown = run->ads.rewardedShown();

        // Offline comes first on purpose: the failed press must not use up the offer, because the
        // same button has to work right after it.
        Online(false);
        ASSERT_NO_FATAL_FAILURE(Tap(row.button));
        EXPECT_TRUE(NoInternetPopup::Instance && NoInternetPopup::Instance->Shown());
        EXPECT_EQ(run->ads.rewardedShown(), shown) << "no ad without network";
        // Hidden by hand, so that the online press starts without the popup from the offline one.
        NoInternetPopup::Instance->Hide();

        Online(true);
        ASSERT_NO_FATAL_FAILURE(Tap(row.button));
        EXPECT_EQ(run->ads.rewardedShown(), shown + 1);
        EXPECT_EQ(run->ads.lastRewardedPlacement(), row.label);
        // The label is checked twice, at the ad service and in the analytics event, because the
        // two could drift apart.
        const auto* impression = run->analytics.Last("ShowAd");
        ASSERT_TRUE(impression);
        EXPECT_EQ(impression->Text("AdPlace"), row.label);
        EXPECT_EQ(impression->Text("AdType"), "rewarded");
    }
}

}  // namespace
}  // namespace crumple::test
