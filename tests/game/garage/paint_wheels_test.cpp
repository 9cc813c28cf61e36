// The paint and wheels windows in the real garage: the prices from the car's price, the
// preview on the displayed car, installing for money or for one rewarded ad up to 2000, the
// shop beyond that, and the stored look coming back when a window is left without installing.
#include <gtest/gtest.h>

#include "game/garage/paint_upgrades.h"
#include "game/garage/paint_wheel_price.h"
#include "game/garage/wheels_upgrades.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_stats.h"
#include "platform/prefs.h"
#include "platform/vehicle.h"
#include "runtime/core/device_settings.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

// Each row pins one property of the formula. The car's cost over the divisor is taken in hundreds,
// rounded half to even, multiplied back, and raised to 1000 if it falls short. For 210000 and 100
// that is 2100, so x = 21 and the price is 2100.
TEST(TuningItemPrice, IsTheCarsPriceOverTheDivisorInHundredsAtLeastAThousand) {
    struct Case {
        // itemPrice is a divisor, not an amount of money: the larger it is, the cheaper the item.
        float carCost, itemPrice, price;
    };
    const Case cases[] = {
        {100000, 20, 5000},    // the worked example
        {3000000, 5000, 1000}, // a divisor of 5000 never passes the least price
        {200000, 100, 2000},   {210000, 100, 2100}, {3000000, 100, 30000},
        {2500, 2, 1200},       // x = 12.5 rounds to the even 12
        {2700, 2, 1400},       // x = 13.5 rounds to the even 14
        {1000, 1, 1000},       // x = 10: exactly the least price
        {500000, 0, 1000},     // a divisor of 0 gives the least price
        {0, 20, 1000},
    };
    // The message carries both inputs, because the line number alone would not tell which row
    // failed.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TuningPrice::ItemPrice(c.carCost, c.itemPrice), c.price) << c.carCost << " / " << c.itemPrice;
    }
}

// No slash at the end here, so the paths built on it start their own part with one.
constexpr const char* kPanel = "GarageCanvas/UpgradePanelWindow/UpgradePanel";

// A new player's garage with the first car taken and its upgrade panel open.
class LookTest : public GarageTest {
protected:
    // Ads are offered only with a network, so the device is made to report one whatever the test
    // machine has. The destructor clears the override again, as it would otherwise carry over into
    // later tests in the same process.
    LookTest() { TheDevice().reachability = NetworkReachability::ReachableViaLocalAreaNetwork; }
    ~LookTest() override { TheDevice().reachability.reset(); }

    // The common start of the two open helpers: it sets run first, then car. The car pointer
    // belongs to the current run, so a test that replaces run must fetch it again before use. An
    // ASSERT leaves only the function it stands in, which is why callers wrap these helpers in
    // ASSERT_NO_FATAL_FAILURE.
    void OpenPanel() {
        run = EnterWithFirstCar();
        ASSERT_NO_FATAL_FAILURE(Browse(GameData::PlayerCar()));
        car = &Car();
        ASSERT_TRUE(Press("GarageCanvas/CarsPanel/UpgradeCarButton"));
        run->Frames(2);
    }
    void OpenPaint() {
        ASSERT_NO_FATAL_FAILURE(OpenPanel());
        ASSERT_TRUE(Press(std::string(kPanel) + "/Categories/Paint"));
        run->Frames(2);
        // Taken only after the window was pressed open and given two frames, and checked before it
        // is used.
        paint = PaintUpgrades::Instance;
        ASSERT_TRUE(paint);
        ASSERT_EQ(Garage().MenuState, W::upgrade_paint);
        // The tests pick another paint with % 36, which stays a valid index only while there are
        // exactly 36 swatches.
        ASSERT_EQ(paint->PaintItems.size(), 36u);
    }
    void OpenWheels() {
        ASSERT_NO_FATAL_FAILURE(OpenPanel());
        ASSERT_TRUE(Press(std::string(kPanel) + "/Categories/Wheels"));
        run->Frames(2);
        wheels = WheelsUpgrades::Instance;
        ASSERT_TRUE(wheels);
        ASSERT_EQ(Garage().MenuState, W::upgradesitems);
        // Rim ids run from 1 to 44, so the ids the tests choose, up to 41, are all in the list.
        ASSERT_EQ(wheels->WheelItems.size(), 44u);
    }
    // Paint ids start at 0 and are the index itself, while rim ids start at 1: rim 44 sits at
    // index 43. An id outside the list throws from at() instead of reading past the end.
    PaintItem& Swatch(int id) { return *paint->PaintItems.at(static_cast<std::size_t>(id)); }
    WheelItem& Rim(int id) { return *wheels->WheelItems.at(static_cast<std::size_t>(id - 1)); }
    // Reads the material on the displayed body, not the stored id, so it sees a preview that has
    // not been paid for.
    Color CarColour() const { return car->_carBody->bodyMaterial->color; }
    // The rim model on every wheel; 0 when they differ or there are none.
    int RimsOnCar() const {
        // -1 means no wheel looked at yet. It has to differ from 0, which stands for a wheel
        // without a rim model.
        int id = -1;
        for (const Ref<GameObject>& rim : car->_carRims->currentRims) {
            int here = rim && rim->GetComponent<Rims>() ? rim->GetComponent<Rims>()->Id : 0;
            // With rims 12, 12 and an empty wheel, id becomes 12, matches once, then meets 0 and
            // the answer is 0. A half-changed car therefore never passes for a fully fitted one.
            if (id != -1 && here != id) return 0;
            id = here;
        }
        return id < 0 ? 0 : id;
    }
    // Asks for activeInHierarchy, so an object that is on inside a hidden parent counts as not
    // shown. A null reference counts as not shown too. The tests also use it for the install
    // button.
    static bool PriceShown(const Ref<GameObject>& line) { return line && line->activeInHierarchy(); }
    void Back() {
        Garage().BackButtonClick();
        run->Frames(2);
    }
    // The button must be visible before it is pressed, so a test cannot buy through a button the
    // player would not see.
    void Install(const Ref<GameObject>& button) {
        ASSERT_TRUE(button && button->activeInHierarchy());
        ASSERT_TRUE(button->GetComponent<Button>()->Press());
        run->Frames(3);  // a rewarded ad pays in the next frame
    }

    // Owns the running game. The pointers below own nothing and point at objects of that game.
    std::unique_ptr<GameRun> run;
    CarStats* car = nullptr;
    PaintUpgrades* paint = nullptr;
    WheelsUpgrades* wheels = nullptr;
};

TEST_F(LookTest, APaintPreviewedAndLeftPutsTheStoredColourBack) {
    ASSERT_NO_FATAL_FAILURE(OpenPaint());
    // The stored id and colour are noted before the preview, since the car's colour changes as
    // soon as a swatch is chosen.
    const int stored = car->CurrentPaintId();
    const Color storedColour = CarColour();
    EXPECT_FALSE(PriceShown(paint->priceGameObject)) << "the stored paint costs nothing";
    EXPECT_FALSE(PriceShown(paint->InstallButton));
    EXPECT_TRUE(Swatch(stored).InstalledItemBack->activeSelf());
    // One swatch takes 210 units of the row, so stored paint 3 would put the content at -210 * 3 -
    // 120 = -750.
    EXPECT_FLOAT_EQ(paint->PaintContent->anchoredPosition.x, -210.0f * stored - 120) << "the row opens on the stored paint";

    // A step of 7 among 36 paints cannot land on the stored one, and the remainder wraps the end:
    // paint 30 leads to 1.
    const int other = (stored + 7) % 36;
    GameData::setMoney(50000);
    // Goes through the swatch's own button in the row, which the later tests skip by calling
    // SelectItem directly.
    ASSERT_TRUE(Press(std::string(kPanel) + "/PaintWindow/Row/Viewport/Content/Paint" + std::to_string(other)));
    EXPECT_EQ(CarColour(), Swatch(other).PaintColor) << "previewed at once";
    EXPECT_TRUE(PriceShown(paint->priceGameObject));
    // CarCost and the swatch's divisor are left as the game set them, and together they give the
    // least price.
    EXPECT_EQ(paint->PriceText->text, "1000");
    EXPECT_FALSE(paint->ADS->activeSelf()) << "affordable: no video mark";
    EXPECT_TRUE(Swatch(other).InstalledItemBack->activeSelf());
    EXPECT_FALSE(Swatch(stored).InstalledItemBack->activeSelf());

    // Leaving without installing has to undo the preview on the car and touch neither the stored
    // id nor the money.
    Back();
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    EXPECT_EQ(CarColour(), storedColour);
    EXPECT_EQ(car->CurrentPaintId(), stored);
    EXPECT_FLOAT_EQ(GameData::Money(), 50000);
}

TEST_F(LookTest, APaintIsBoughtWithMoneyAndOutlivesTheGarage) {
    ASSERT_NO_FATAL_FAILURE(OpenPaint());
    const int other = (car->CurrentPaintId() + 3) % 36;
    // Cost, divisor and money are all set before SelectItem, because choosing the swatch is what
    // brings up the price: 100000 over 20 is 5000. Paying it from 6000 leaves the 1000 checked
    // below.
    car->CarCost = 100000;
    Swatch(other).ItemPrice = 20;  // 5000 on this car
    GameData::setMoney(6000);
    Swatch(other).SelectItem();
    EXPECT_EQ(paint->PriceText->text, "5000");
    Install(paint->InstallButton);
    // The money covers the price, so the same install button must not bring up an ad.
    EXPECT_EQ(run->ads.rewardedShown(), 0);
    EXPECT_FLOAT_EQ(GameData::Money(), 1000);
    EXPECT_EQ(car->CurrentPaintId(), other);
    EXPECT_EQ(Garage().MenuState, W::upgradespanel) << "installing leads back to the panel";
    EXPECT_EQ(CarColour(), Swatch(other).PaintColor);

    // Copied now because the car goes away with the run, and the name is needed for the key
    // afterwards.
    const std::string name = car->CarName;
    // The old game has to end first. The assignment alone would start the new one while the old
    // one was still alive, since Enter() runs before the old pointer is released.
    run.reset();
    run = Enter();
    // The default is -1 because 0 is a real paint id: a missing key cannot be mistaken for the
    // first paint.
    EXPECT_EQ(PrefsStore::GetInt("car_" + name + "_paintId", -1), other);
    EXPECT_FLOAT_EQ(GameData::Money(), 1000);
}

// 2000 short by one is one ad away; 2100 is the shop's.
TEST_F(LookTest, APaintOfExactly2000IsOneAdAwayAndMoreOpensTheShop) {
    ASSERT_NO_FATAL_FAILURE(OpenPaint());
    const int stored = car->CurrentPaintId();
    const int other = (stored + 1) % 36;
    Swatch(other).ItemPrice = 100;
    car->CarCost = 210000;
    // Only 1 is missing, but the price of 2100 is over the 2000 an ad may pay. The limit is on the
    // whole price, not on the shortfall.
    GameData::setMoney(2099);
    Swatch(other).SelectItem();
    EXPECT_EQ(paint->PriceText->text, "2100");
    EXPECT_FALSE(paint->ADS->activeSelf());
    Install(paint->InstallButton);
    EXPECT_EQ(run->ads.rewardedShown(), 0);
    EXPECT_EQ(car->CurrentPaintId(), stored);
    EXPECT_TRUE(Active("GarageCanvas/ShopPanel")) << "the shop opened instead";
    EXPECT_EQ(CarColour(), Swatch(other).PaintColor) << "and the preview stays";
    Garage().BackButtonClick();  // the shop closes

    // The same paint now costs 200000 / 100 = 2000, the highest price one ad covers, with money
    // again one short.
    car->CarCost = 200000;
    GameData::setMoney(1999);
    // Chosen a second time so that the price and the video mark are worked out from the new cost
    // and money.
    Swatch(other).SelectItem();
    EXPECT_EQ(paint->PriceText->text, "2000");
    EXPECT_TRUE(paint->ADS->activeSelf());
    Install(paint->InstallButton);
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[PaintUpgrades].CollectWithReward()");
    EXPECT_EQ(car->CurrentPaintId(), other) << "the ad paid the paint";
    // The ad stands for the whole price and not just the missing 1, so the player's money stays as
    // it was.
    EXPECT_FLOAT_EQ(GameData::Money(), 1999);
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
}

TEST_F(LookTest, AnAdNotWatchedToTheEndInstallsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenPaint());
    const int stored = car->CurrentPaintId();
    // Set before Install, since an ad watched at once would pay within the three frames that
    // helper runs.
    run->ads.setWatchAtOnce(false);
    GameData::setMoney(0);
    Swatch((stored + 2) % 36).SelectItem();
    Install(paint->InstallButton);
    // Extra frames, so that a payout arriving late would still be caught by the check on the
    // stored id.
    run->Frames(10);
    EXPECT_EQ(car->CurrentPaintId(), stored);
    Back();
    EXPECT_EQ(CarColour(), Swatch(stored).PaintColor);
}

TEST_F(LookTest, ARimAndStanceLeftWithoutInstallingComeBackAsStored) {
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    VehicleController& controller = *car->carControllerV3;
    const int storedRim = car->CurrentRimsId;
    // The stored stance is noted before the sliders move, as the checks after Back compare with
    // it.
    const float camber = car->Camber, height = car->SuspensionDistance;
    EXPECT_EQ(RimsOnCar(), storedRim);
    EXPECT_FALSE(PriceShown(wheels->priceGameObject));
    EXPECT_TRUE(Rim(storedRim).choosed);
    // Rim ids start at 1, so the first rim rests at 100 - 210 = -110 and each further one 210 to
    // the left.
    EXPECT_FLOAT_EQ(wheels->wheelsContent->anchoredPosition.x, 100 - 210.0f * storedRim);
    EXPECT_FLOAT_EQ(wheels->CamberSlider->value(), camber);
    EXPECT_FLOAT_EQ(wheels->SuspSlider->value(), height);

    // A stance move with the stored rim: the stance's 1000, once however many moves.
    wheels->CamberSlider->SetValue(-6);
    // A second camber move and then a suspension move must leave the charge at 1000: the stance is
    // priced as one thing, changed or not.
    wheels->CamberSlider->SetValue(-7);
    wheels->SuspSlider->SetValue(0.25f);
    EXPECT_EQ(wheels->PriceText->text, "1000");
    EXPECT_FLOAT_EQ(controller.Camber(Axle::Front), -7);
    // The one camber slider moves both axles, so front and rear are checked separately.
    EXPECT_FLOAT_EQ(controller.Camber(Axle::Rear), -7);
    EXPECT_FLOAT_EQ(controller.SuspensionDistance(Axle::Rear), 0.25f);

    // Another rim adds its own price and goes on the car at once.
    const int other = storedRim == 40 ? 41 : 40;
    car->CarCost = 150000;  // 1500 for a rim of divisor 100
    ASSERT_TRUE(Press(std::string(kPanel) + "/WheelsWindow/Row/Viewport/Content/Rim" + std::to_string(other)));
    // The rim's 1500 plus the 1000 for the stance already changed above.
    EXPECT_EQ(wheels->PriceText->text, "2500");
    EXPECT_EQ(RimsOnCar(), other);
    EXPECT_TRUE(Rim(other).choosed);
    EXPECT_FALSE(Rim(storedRim).choosed);

    // Rim, camber and suspension were all previewed, so this one step back has to restore all
    // three on the car.
    Back();
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    EXPECT_EQ(RimsOnCar(), storedRim);
    EXPECT_FLOAT_EQ(controller.Camber(Axle::Front), camber);
    EXPECT_FLOAT_EQ(controller.SuspensionDistance(Axle::Front), height);
    EXPECT_EQ(car->CurrentRimsId, storedRim);
    // A key that was never written would read as 99 and fail here, instead of passing as a camber
    // of 0.
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(car->CarName + "_Camber", 99), camber);

    // Shown again, nothing is charged until something moves.
    ASSERT_TRUE(Press(std::string(kPanel) + "/Categories/Wheels"));
    run->Frames(2);
    EXPECT_FALSE(PriceShown(wheels->priceGameObject));
    EXPECT_TRUE(Rim(storedRim).choosed);
    EXPECT_FALSE(Rim(other).choosed);
}

TEST_F(LookTest, ARimAndStanceBoughtAreStoredAndWornAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    // Picks a rim that differs from the stored one whichever rim the first car comes with.
    const int other = car->CurrentRimsId == 12 ? 13 : 12;
    car->CarCost = 100000;  // a divisor-200 rim: 500, so the least price, 1000
    GameData::setMoney(5000);
    Rim(other).SelectItem();
    EXPECT_EQ(wheels->PriceText->text, "1000");
    wheels->CamberSlider->SetValue(-5);
    wheels->SuspSlider->SetValue(0.1f);
    // The least price for the rim and 1000 for both slider moves together. From 5000 this leaves
    // 3000.
    EXPECT_EQ(wheels->PriceText->text, "2000");
    Install(wheels->InstallButton);
    EXPECT_EQ(run->ads.rewardedShown(), 0);
    EXPECT_FLOAT_EQ(GameData::Money(), 3000);
    EXPECT_EQ(Garage().MenuState, W::upgradespanel);
    EXPECT_EQ(RimsOnCar(), other);
    EXPECT_FLOAT_EQ(car->carControllerV3->Camber(Axle::Front), -5);

    const std::string name = car->CarName;
    run.reset();
    run = Enter();
    // No rim has the id 0, so the default shows a missing key.
    EXPECT_EQ(PrefsStore::GetInt(name + "_Rims", 0), other);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(name + "_Camber", 0), -5);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(name + "_SuspensionsDistance", 0), 0.1f);
    // The car of the ended run is gone, so the pointer is fetched from the new one before
    // RimsOnCar reads through it.
    car = &Car();
    EXPECT_EQ(RimsOnCar(), other);
}

TEST_F(LookTest, AStanceAndRimOfExactly2000AreOneAdAway) {
    ASSERT_NO_FATAL_FAILURE(OpenWheels());
    const int other = car->CurrentRimsId == 30 ? 31 : 30;
    // The cost keeps the rim at the least price of 1000. With the stance's 1000 the sum is exactly
    // the 2000 an ad may pay, so the limit is tested on the total.
    car->CarCost = 100000;
    GameData::setMoney(1999);
    Rim(other).SelectItem();
    wheels->SuspSlider->SetValue(0.2f);
    EXPECT_EQ(wheels->PriceText->text, "2000");
    EXPECT_TRUE(wheels->ADS->activeSelf());
    Install(wheels->InstallButton);
    EXPECT_EQ(run->ads.rewardedShown(), 1);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[WheelsUpgrades].CollectWithReward()");
    EXPECT_FLOAT_EQ(GameData::Money(), 1999);
    EXPECT_EQ(car->CurrentRimsId, other);
    // Read within the same run: the install itself writes the prefs, without waiting for the
    // garage to be left.
    EXPECT_EQ(PrefsStore::GetInt(car->CarName + "_Rims", 0), other);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat(car->CarName + "_SuspensionsDistance", 0), 0.2f);
}

}  // namespace
}  // namespace crumple::test
