/*
 * Tests what the player sees or feels around a damaged car: the cracked-glass flash, a wreck's
 * blast, the thrown-out driver, the health panel and the speed text. Tests that need physics put
 * catalogue cars on the arena and let them settle for 60 frames before acting, so the landing
 * doesn't mix with the effect being measured. The others use an empty scene or hand-made objects
 * and call the component directly. Timing is counted in frames, sixty to a second.
 */
#include <gtest/gtest.h>

#include "game/vehicle/broken_glass_effect.h"
#include "game/vehicle/car_explosion.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/car_health_ui.h"
#include "game/vehicle/car_maneken.h"
#include "game/vehicle/ejectable_maneken.h"
#include "game/vehicle/speedometer.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

using EffectsTest = DamageTest;

TEST_F(EffectsTest, TwoHardHitsASecondApartFlashOnceAndAThirdAfterTheFlashFlashesAgain) {
    LoadSceneNow("Glass", [] {});
    GameObject* screen = GameObject::Create("Crack");
    auto* image = screen->AddComponent<Image>();
    auto* glass = screen->AddComponent<BrokenGlassEffect>();
    EXPECT_FLOAT_EQ(image->color.a, 0);
    glass->GetDamaged();
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    Frames(60);
    float fading = image->color.a;
    glass->GetDamaged();
    Frames(1);
    EXPECT_LT(image->color.a, fading);  // the second hit did not restart the flash
    // With the 61 frames before, this makes 186 since the first hit, enough for the flash to end.
    // Only then may a new hit set the alpha back to 0.8.
    Frames(125);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    glass->GetDamaged();
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(EffectsTest, AWreckedBotThrowsLightCarsButOnlyNudgesAHeavyPlayerCar) {
    Arena();
    const std::string name = CarCatalog::All().front().name;
    GameObject* bot = Car(name, {0, 0.5f, 0});
    bot->tag = "AI";
    GameObject* heavy = Car(name, {5, 0.5f, 0});
    GameObject* light = Car(name, {-5, 0.5f, 0});
    Frames(60);
    // Both cars stand 5 m from the bot, one on each side, so mass is what sets them apart. It is
    // set after the settling frames so that the stats applied at the start can't overwrite it.
    heavy->GetComponent<Rigidbody>()->mass = 1200;
    light->GetComponent<Rigidbody>()->mass = 900;
    Frames(2);
    bot->GetComponent<CarExplosion>()->Detonation();
    Frames(3);
    EXPECT_LT(heavy->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f);
    EXPECT_GT(light->GetComponent<Rigidbody>()->velocity().magnitude(), 1.5f);
}

// The driver leaves through the car: the figure starts inside the hull, and touching it would
// dent the car and count as crashes.
TEST_F(EffectsTest, TheThrownOutDriverNeverTouchesItsOwnCar) {
    Arena();
    GameObject* car = Car(CarCatalog::All().front().name, {0, 0.5f, 0});
    car->tag = "Player";
    Frames(60);
    auto* controller = car->GetComponent<VehicleController>();
    int impacts = 0;
    // The listener captures a local by reference, so the count must outlive every frame that can
    // report an impact. It is added after settling, which keeps the landing out of the count.
    controller->AddImpactListener([&] { ++impacts; });
    car->GetComponent<Rigidbody>()->setVelocity(car->transform().forward() * 10);
    Frames(1);
    car->GetComponent<EjectableManeken>()->EjectDriver();
    Frames(90);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(car->GetComponent<BodyDamage>()->meshDamage(), 0);
    Rigidbody* hips = car->GetComponent<EjectableManeken>()->ejectedDriver->GetComponentInChildren<Rigidbody>();
    ASSERT_NE(hips, nullptr);
    // More than 2 m apart shows that the figure really left the hull; otherwise the zero impacts
    // above would prove little.
    EXPECT_GT(Vector3::Distance(hips->transform().position(), car->transform().position()), 2);
}

TEST_F(EffectsTest, DriverFiguresBringTheirEjectionAndACarCarriesOnlyOne) {
    LoadSceneNow("Figures", [] {});
    GameObject* car = GameObject::Create("Car");
    // Inactive until both figures are assigned, because CarManeken hands them to the
    // EjectableManeken it adds when it wakes.
    car->SetActive(false);
    GameObject* seated = GameObject::Create("Driver", &car->transform());
    GameObject* ragdoll = GameObject::Create("Ragdoll", &car->transform());
    auto* figures = car->AddComponent<CarManeken>();
    figures->Maneken = seated;
    figures->EjectManeken = ragdoll;
    car->SetActive(true);
    auto* eject = car->GetComponent<EjectableManeken>();
    ASSERT_NE(eject, nullptr);
    EXPECT_EQ(eject->driver.get(), seated);
    EXPECT_EQ(eject->ejectedDriver.get(), ragdoll);

    Arena();
    GameObject* built = Car(CarCatalog::All().front().name, {0, 0.5f, 0});
    EXPECT_EQ(built->GetComponents<EjectableManeken>().size(), 1u);
}

TEST_F(EffectsTest, TheNitroGaugeIsEmptyAtTheReserveAndTheRepairIconPlaysAtHalfHealth) {
    Arena();
    GameObject* car = Car(CarCatalog::All().front().name, {0, 0.5f, 0});
    auto* controller = car->GetComponent<VehicleController>();
    controller->nitroCapacity = 105;
    controller->nitroAmount = 5;
    // The fill leaves out a reserve of 5: (5 - 5) / (105 - 5) = 0, and below (55 - 5) / 100 = 0.5.
    EXPECT_FLOAT_EQ(CarHealthUI::NitroFill(*controller), 0);
    controller->nitroAmount = 55;
    EXPECT_FLOAT_EQ(CarHealthUI::NitroFill(*controller), 0.5f);

    GameObject* panel = GameObject::Create("CarHealthUI");
    auto* ui = panel->AddComponent<CarHealthUI>();
    GameObject* icon = GameObject::Create("RepairIcon", &panel->transform());
    icon->AddComponent<Image>();
    auto* animator = icon->AddComponent<Animator>();
    animator->AddState("pulse", [](GameObject& go) {
        // Loops without end, so once started the state can't finish by itself and isPlaying stays
        // true for the check.
        return Tweens::Scale(go.transform(), 1.1f, 0.4f).SetLoops(-1, LoopType::Yoyo);
    });
    ui->RepairIcon = animator;
    // 51 of 100 is just above half and must not start the icon; the call with 50 shows that
    // exactly half does.
    CarHealthUI::UpdateCarHealthUI(51, 100, 0, 0, 0, 0);
    EXPECT_FALSE(animator->isPlaying());
    CarHealthUI::UpdateCarHealthUI(50, 100, 4, 3, 1, 0);
    EXPECT_TRUE(animator->isPlaying());
    auto* front = GameObject::Create("Front", &panel->transform())->AddComponent<Image>();
    ui->front = front;
    // The third argument is the front stage; stage 4 picks color_4.
    CarHealthUI::UpdateCarHealthUI(50, 100, 4, 0, 0, 0);
    EXPECT_EQ(front->color, ui->color_4);
    CarHealthUI::UpdateCarHealthUI(50, 100, 7, 0, 0, 0);
    EXPECT_EQ(front->color, ui->color_4);  // an unknown stage leaves the colour
}

TEST(SpeedometerText, AtLeastThreeDigits) {
    // Short numbers are padded with zeros on the left; three digits pass unchanged.
    EXPECT_EQ(Speedometer::Format(7), "007");
    EXPECT_EQ(Speedometer::Format(125), "125");
    EXPECT_EQ(Speedometer::Format(0), "000");
}

}  // namespace
}  // namespace crumple::test
