// The garage's cars played through the whole game: the first-car offers, unlocking a car for
// money, for ads, for a review, the level rule, the test drive and its way back, the list's
// new-car badges.
#include "game/garage/car_select_item.h"
#include "game/services/scene_loader.h"
#include "game/vehicle/car_container.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using GarageCars = GarageTest;

const std::string kPanel = "GarageCanvas/ClosedCarPanel/";

// One offer: the car to pick and the balance that must remain from the starting 10000.01.
struct FirstCarCase {
    const char* car;
    float moneyLeft;
};

// A class of its own because TEST_P needs a fixture that carries the parameter; the other tests
// use the plain garage fixture.
class FirstCarOffers : public GarageTest, public ::testing::WithParamInterface<FirstCarCase> {};

TEST_P(FirstCarOffers, ANewPlayerGetsTheBalanceToChooseWithAndPaysTheOffer) {
    auto run = Enter();
    EXPECT_FLOAT_EQ(GameData::Money(), 10000.01f);
    ASSERT_TRUE(Press(std::string("GarageCanvas/FirstCarChoose/CarList/Viewport/Content/") + GetParam().car));
    ASSERT_TRUE(Press("GarageCanvas/FirstCarChoose/BuyButton"));
    run->Frames(2);  // the video's reward comes in a later frame
    ASSERT_TRUE(Press("GarageCanvas/PurchaseStatusPopup/SuccesPopup/Panel/OkButton"));
    // The tolerance covers float rounding. Near 10000 neighbouring floats are about 0.001 apart,
    // so 10000.01 less the 10000 for L08 leaves roughly 0.00977 instead of 0.01, too far off for
    // EXPECT_FLOAT_EQ.
    EXPECT_NEAR(GameData::Money(), GetParam().moneyLeft, 0.001f);
    EXPECT_TRUE(GameData::IsCarOpened(GetParam().car));
    EXPECT_EQ(GameData::PlayerCar(), GetParam().car);
    EXPECT_EQ(Car().CarName, GetParam().car);
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
}

// The last argument names each case after its car, so a failure reads as L06 and not as an index.
// The names must stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Offers, FirstCarOffers,
                         ::testing::Values(FirstCarCase{"L04", 10000.01f}, FirstCarCase{"L06", 2000.01f},
                                           FirstCarCase{"L08", 0.01f}),
                         [](const auto& info) { return std::string(info.param.car); });

TEST_F(GarageCars, APlayerRestoredWithASecondCarNeverSeesTheFirstCarChoice) {
    { auto run = Enter(); GameData::UnlockCar("Golf"); GameData::Save(false); }
    // The first run unlocked Golf and saved without ever picking a first car. On this entry the
    // garage must take the owned car as proof that the choice is over and set the flag itself.
    auto run = Enter();
    EXPECT_FALSE(Active("GarageCanvas/FirstCarChoose"));
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel"));
    EXPECT_EQ(PrefsStore::GetInt("FirstCarChosen"), 1);
}

TEST_F(GarageCars, UnlockingForMoneyTakesExactlyThePriceAndKeepsTheCar) {
    {
        auto run = EnterWithFirstCar();
        Browse("L06");
        EXPECT_TRUE(Active(kPanel + "BuyCarWithMoneyButton"));
        EXPECT_FALSE(Active("GarageCanvas/CarsPanel/UpgradeCarButton"));
        EXPECT_EQ(Shown(kPanel + "BuyCarWithMoneyButton/CarCost"), "8000");
        // Half a unit above the price: 8000.5 less 8000 must leave exactly 0.5, which a balance
        // emptied or rounded on purchase would not.
        GameData::setMoney(8000.5f);
        ASSERT_TRUE(Press(kPanel + "BuyCarWithMoneyButton"));
        EXPECT_FLOAT_EQ(GameData::Money(), 0.5f);
        EXPECT_TRUE(GameData::IsCarOpened("L06"));
        EXPECT_EQ(GameData::PlayerCar(), "L06");
        EXPECT_FALSE(Active("GarageCanvas/ClosedCarPanel"));
        EXPECT_TRUE(Active("GarageCanvas/PurchaseStatusPopup/SuccesPopup"));
        EXPECT_TRUE(Active("GarageCanvas/CarsPanel/UpgradeCarButton"));
        // The list entry has to follow the purchase at once, not only after the garage is entered
        // again.
        EXPECT_FALSE(Active("GarageCanvas/CarList/Viewport/Content/L06/Lock"));
    }
    auto run = Enter();  // a restart: the record kept the car and the balance
    EXPECT_TRUE(GameData::IsCarOpened("L06"));
    EXPECT_FLOAT_EQ(GameData::Money(), 0.5f);
    EXPECT_EQ(Car().CarName, "L06");
    // Two owned: the first car, L04, and the L06 just bought.
    EXPECT_EQ(Shown("GarageCanvas/CarsPanel/GarageButton/CarOwnedCount"), "2/30 owned");
}

TEST_F(GarageCars, ShortOfMoneyTheShopOpensAndNothingIsTaken) {
    auto run = EnterWithFirstCar();
    Browse("L06");
    // One short of the price of 8000, the nearest whole balance that must be refused.
    GameData::setMoney(7999);
    ASSERT_TRUE(Press(kPanel + "BuyCarWithMoneyButton"));
    EXPECT_FLOAT_EQ(GameData::Money(), 7999);
    EXPECT_FALSE(GameData::IsCarOpened("L06"));
    EXPECT_TRUE(Active("GarageCanvas/ShopPanel"));
}

TEST_F(GarageCars, ACarAboveThePlayersLevelStaysLockedWhateverTheMoney) {
    auto run = EnterWithFirstCar();
    GameData::setMoney(1e6f);
    Browse("L4x4");  // level 3
    EXPECT_EQ(Shown(kPanel + "LevelLine/LevelRequiredText"), "3");
    EXPECT_TRUE(Active(kPanel + "LevelLine"));
    EXPECT_FALSE(Find<Button>(kPanel + "BuyCarWithMoneyButton")->interactable);
    // Press reports false for a button that cannot be used, which is the expected result here.
    EXPECT_FALSE(Press(kPanel + "BuyCarWithMoneyButton"));
    // Goes past the disabled button, so the level rule has to hold in the purchase method too and
    // not just in the panel.
    Garage().BuyCarWithMoney();  // however it is asked
    EXPECT_FALSE(GameData::IsCarOpened("L4x4"));
    EXPECT_FLOAT_EQ(GameData::Money(), 1e6f);

    // Without the level rule the same car is for sale and the level line goes.
    SessionData::Instance->CarLevelRequire = false;
    // The flag was changed directly on the session, so the panel is asked to work out its state
    // again before it is read.
    Garage().CheckCarForAvailability();
    EXPECT_FALSE(Active(kPanel + "LevelLine"));
    ASSERT_TRUE(Press(kPanel + "BuyCarWithMoneyButton"));
    EXPECT_TRUE(GameData::IsCarOpened("L4x4"));
    // The full price is still charged: 1000000 less 18000 leaves 982000.
    EXPECT_FLOAT_EQ(GameData::Money(), 1e6f - 18000);
}

TEST_F(GarageCars, AdsToUnlockCountPerCarAndSurviveARestart) {
    {
        auto run = EnterWithFirstCar();
        Browse("L08");  // level 2, no test drive: the ads button from the start, four ads
        EXPECT_FALSE(Active(kPanel + "TestDriveButton"));
        EXPECT_EQ(Shown(kPanel + "BuyCarWithAdsButton/Progress"), "0/4");
        // Stops one ad short of four, so that the restart falls in the middle of the count. The
        // frames after each press give the reward time to arrive.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Press(kPanel + "BuyCarWithAdsButton"));
            run->Frames(2);
        }
        EXPECT_EQ(Shown(kPanel + "BuyCarWithAdsButton/Progress"), "3/4");
    }
    auto run = Enter();  // a restart
    // A restart shows the player's own car again, so L08 has to be browsed to before its panel can
    // be read.
    Browse("L08");
    EXPECT_EQ(Shown(kPanel + "BuyCarWithAdsButton/Progress"), "3/4");
    ASSERT_TRUE(Press(kPanel + "BuyCarWithAdsButton"));
    run->Frames(2);
    EXPECT_TRUE(GameData::IsCarOpened("L08"));
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[GarageCanvas].WatchVideoToUnlockCar()");
    // The count is stored under a key ending in the car's name, which keeps the progress of
    // different cars apart.
    EXPECT_EQ(PrefsStore::GetInt("ads_count_watched_to_unlock_L08"), 4) << "the count stays after the unlock";
    EXPECT_FALSE(Active("GarageCanvas/ClosedCarPanel"));
}

TEST_F(GarageCars, ATestDriveReturnsToTheGarageWithTheCarStillLocked) {
    auto run = EnterWithFirstCar();
    Browse("Golf");
    ASSERT_TRUE(Active(kPanel + "TestDriveButton"));
    ASSERT_TRUE(Press(kPanel + "TestDriveButton"));
    // The ride is paid for with a rewarded ad, so the session and menu state are read only after
    // the reward has had frames to arrive.
    run->Frames(2);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[GarageCanvas].TestDriveCar()");
    EXPECT_TRUE(SessionData::Instance->IsTestDrive);
    EXPECT_EQ(GameData::TestDriveCar(), "Golf");
    ASSERT_EQ(Garage().MenuState, W::mode_choose);

    // Back home before driving: the test car stays on display and online waits.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_EQ(Car().CarName, "Golf");
    // Online play stays closed while the car on display is only borrowed.
    EXPECT_FALSE(Find<Button>("GarageCanvas/CarsPanel/OnlineButton")->interactable);

    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
    ASSERT_TRUE(Press("GarageCanvas/MapsPanel/ModesPanel/FreeRide_City"));
    ASSERT_TRUE(run->RunUntilScene("City"));
    run->Frames(10);
    ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
    // The car spawned on the map must be the borrowed one, although the player's own car is still
    // L04.
    EXPECT_EQ(CarContainer::Instance->currCar->GetComponent<CarStats>()->CarName, "Golf");
    run->Frames(30);
    SceneLoader::Instance->LoadLevelByName("Garage");
    ASSERT_TRUE(run->RunUntilScene("Garage"));
    run->Frames(5);

    // Coming back must end the test drive and leave no trace of ownership: Golf stays locked and
    // L04 is still the player's car.
    EXPECT_FALSE(SessionData::Instance->IsTestDrive);
    EXPECT_FALSE(GameData::IsCarOpened("Golf"));
    EXPECT_EQ(GameData::PlayerCar(), "L04");
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));  // the modes window the ride was started from
    Browse("Golf");
    EXPECT_FALSE(Active(kPanel + "TestDriveButton")) << "one test drive per car";
    EXPECT_TRUE(Active(kPanel + "BuyCarWithAdsButton"));
    // With the test drive used up, the ads button takes its place and its count starts from zero;
    // watching the ad for the ride did not count towards the eight.
    EXPECT_EQ(Shown(kPanel + "BuyCarWithAdsButton/Progress"), "0/8");
}

TEST_F(GarageCars, AReviewCarIsTheirsWhenThePlayerComesBackFromTheStore) {
    auto run = EnterWithFirstCar();
    Browse("GAZ24");
    // A review car does not use the usual panel for locked cars; its button stands on its own in
    // the canvas.
    EXPECT_FALSE(Active("GarageCanvas/ClosedCarPanel"));
    ASSERT_TRUE(Active("GarageCanvas/BuyCarWithReviewButton"));
    ASSERT_TRUE(Press("GarageCanvas/BuyCarWithReviewButton"));
    EXPECT_EQ(Application::urlsOpened().back(), GameConstants::StorePageURL);
    // Opening the store page is the only step the test plays; the car must be owned within the
    // next two frames.
    run->Frames(2);
    EXPECT_TRUE(GameData::IsCarOpened("GAZ24"));
    EXPECT_FALSE(Active("GarageCanvas/BuyCarWithReviewButton"));
}

TEST_F(GarageCars, ANewCarsBadgeGoesForGoodOnceItsButtonIsPressed) {
    const std::string jaga = "GarageCanvas/CarList/Viewport/Content/Jaga";
    {
        auto run = EnterWithFirstCar();
        ASSERT_TRUE(Press("GarageCanvas/CarsPanel/GarageButton"));
        EXPECT_TRUE(Active(jaga + "/NewBadge"));
        EXPECT_FALSE(Active("GarageCanvas/CarList/Viewport/Content/Golf/NewBadge")) << "not a new car";
        // Pressing the entry clears the badge but not the lock: the badge marks a car not yet
        // looked at, whether or not it is owned.
        ASSERT_TRUE(Press(jaga));
        EXPECT_FALSE(Active(jaga + "/NewBadge"));
        EXPECT_TRUE(Active(jaga + "/Lock"));
        EXPECT_EQ(Shown("GarageCanvas/CarCount"), "15/30");
        // The record is kept per car, since the car's name is formatted into the key; the second
        // run below depends on it.
        EXPECT_EQ(PrefsStore::GetInt(Format(GameConstants::IsNewCarGarageClicked, "Jaga")), 1);
    }
    auto run = Enter();
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/GarageButton"));
    EXPECT_FALSE(Active(jaga + "/NewBadge"));
}

TEST_F(GarageCars, TheArrowsWalkTheWholeListAndWrapAround) {
    auto run = EnterWithFirstCar();
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/GarageButton"));
    // The walk starts at L04, the first entry, so one step back wraps to number 30. Two steps
    // forward then pass L04 again and end at L06, number 2.
    ASSERT_TRUE(Press("GarageCanvas/CarSelectArrows/PreviousCarButton"));
    EXPECT_EQ(Car().CarName, "Veyron");
    EXPECT_EQ(Shown("GarageCanvas/CarCount"), "30/30");
    EXPECT_EQ(Shown("GarageCanvas/CarName"), "Veyron");
    ASSERT_TRUE(Press("GarageCanvas/CarSelectArrows/NextCarButton"));
    ASSERT_TRUE(Press("GarageCanvas/CarSelectArrows/NextCarButton"));
    EXPECT_EQ(Car().CarName, "L06");
    EXPECT_EQ(Shown("GarageCanvas/CarCount"), "2/30");
    // Back home shows the player's own car again.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    EXPECT_EQ(Car().CarName, "L04");
    EXPECT_TRUE(Active("GarageCanvas/CarsPanel/StartButton"));
}

const std::string kLock = "GarageCanvas/MapsPanel/ModesPanel/CrashArenaButton/Lock";
const std::string kPopup = "GarageCanvas/LockedItemPopup/PopupPanel";

// Two ads, a failed purchase and a restart come before the last ad, so the count has to survive
// each of them.
TEST_F(GarageCars, ALevelLockedItemOpensForItsPriceOrItsAdsAndKeepsItsCount) {
    {
        auto run = EnterWithFirstCar();
        ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
        ASSERT_TRUE(Active(kLock));
        EXPECT_EQ(Shown(kLock + "/Level/Value"), "5");
        // The lock takes the press itself and opens the popup with the ways to unlock the mode.
        ASSERT_TRUE(Press(kLock));
        EXPECT_EQ(Shown(kPopup + "/Panel/Title"), "Reach level 5");
        EXPECT_EQ(Shown(kPopup + "/Panel/MoneyButton/Price"), "20000");
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(Press(kPopup + "/Panel/AdsButton"));
            run->Frames(2);
        }
        EXPECT_EQ(Shown(kPopup + "/Panel/AdsButton/Progress"), "2/3");
        EXPECT_EQ(run->ads.lastRewardedPlacement(), "[LockedItemPopup].WatchVideoToUnlock()");
        // Short of money: the shop instead, the popup gone, nothing paid.
        ASSERT_TRUE(Press(kPopup + "/Panel/MoneyButton"));
        EXPECT_FALSE(Active(kPopup));
        EXPECT_TRUE(Active("GarageCanvas/ShopPanel"));
        // The refused purchase must not have opened the item on its way to the shop.
        EXPECT_TRUE(Active(kLock));
    }
    auto run = Enter();  // a restart
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
    ASSERT_TRUE(Press(kLock));
    EXPECT_EQ(Shown(kPopup + "/Panel/AdsButton/Progress"), "2/3");
    // The third ad of three completes the count, which closes the popup, removes the lock and
    // records the item as unlocked.
    ASSERT_TRUE(Press(kPopup + "/Panel/AdsButton"));
    run->Frames(2);
    EXPECT_FALSE(Active(kLock));
    EXPECT_FALSE(Active(kPopup));
    EXPECT_TRUE(GameData::IsItemUnlocked("mode_crasharena"));
    // With the lock gone the mode's own button can be pressed.
    EXPECT_TRUE(Press("GarageCanvas/MapsPanel/ModesPanel/CrashArenaButton"));
}

TEST_F(GarageCars, ALevelLockedItemForMoneyOrByReachingTheLevel) {
    auto run = EnterWithFirstCar();
    // Exactly the price, so a balance equal to it must be enough and end at 0.
    GameData::setMoney(20000);
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
    ASSERT_TRUE(Press(kLock));
    ASSERT_TRUE(Press(kPopup + "/Panel/MoneyButton"));
    EXPECT_FLOAT_EQ(GameData::Money(), 0);
    EXPECT_TRUE(GameData::IsItemUnlocked("mode_crasharena"));
    EXPECT_FALSE(Active(kLock));

    // Another item of the same level opens by itself once the level is reached, unrecorded.
    PrefsStore::DeleteKey("mode_crasharena_opened");
    // Leaves the modes window and comes back after the level has risen, so that it opens with the
    // new level.
    ASSERT_TRUE(Press("GarageCanvas/BackButton"));
    ReachLevel(5);
    ASSERT_TRUE(Press("GarageCanvas/CarsPanel/StartButton"));
    // Switches the lock on by hand. It must hide itself again as it becomes active, because level
    // 5 has been reached.
    GameObject::FindByPath(kLock)->SetActive(true);
    EXPECT_FALSE(Active(kLock));
    // Reaching the level opens the item without storing anything: the record deleted above must
    // not have been written again.
    EXPECT_FALSE(GameData::IsItemUnlocked("mode_crasharena"));
}

}  // namespace
}  // namespace crumple::test
