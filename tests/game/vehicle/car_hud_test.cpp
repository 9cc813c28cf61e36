// The car panel and the car buttons on the real play screens: the free ride's map with the
// car container's car, and the test track with its own car.
#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/top_bar.h"
#include "game/vehicle/animated_nos_button.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/broken_glass_effect.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/car_health_ui.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/repair_button.h"
#include "game/vehicle/slow_mo_button.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"
#include "tests/support/scene_paths.h"

namespace crumple::test {
namespace {

// Tests open a scene first. OpenFreeRide also fills car and health; after a plain Open they stay
// null, and the test finds its car by itself.
class CarHudTest : public DamageTest {
protected:
    // A scene of the game's list, built from its file.
    void Open(const char* scene) {
        // The scene list has to be in place before LoadScene can find a scene by name.
        UseGameScenes();
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Frames(30);  // the car settles and its hinges are made
    }
    // The free ride's map, its car from the car container.
    void OpenFreeRide() {
        Open("City");
        // The ride has to be set off before the container's car is looked up; the pointers are
        // taken one frame later.
        ASSERT_TRUE(SetOff());
        Frames(1);
        ASSERT_TRUE(CarContainer::Instance && CarContainer::Instance->currCar);
        car = CarContainer::Instance->currCar.get();
        health = car->GetComponent<CarHealth>();
        ASSERT_TRUE(health);
    }
    // This path belongs to the free ride's canvas; the test track keeps its slider under a canvas
    // of its own.
    Slider* HealthBar() { return Find<Slider>("PlayCanvas/CarPanel/HealthSlider"); }
    void PastImmunity() { Frames(31); }

    // Plain pointers to objects the scene owns, good only as long as that scene and its car last.
    GameObject* car = nullptr;
    CarHealth* health = nullptr;
};

// A hit from above loosens every part; the diagram shows it with that hit, not the next.
TEST_F(CarHudTest, TheDiagramShowsTheSameHitsLoosenedParts) {
    OpenFreeRide();
    GameObject* block = GameObject::Create("Wall");
    block->transform().localPosition = {0, 1, 30};
    // The collision is made by hand and handed straight to ProcessImpact, so no physics step is
    // involved; the block stands well away from the car and only lends its collider.
    Collision wall;
    wall.collider = block->AddComponent<BoxCollider>();
    car->GetComponent<BodyDamage>()->ProcessImpact({0, 0, 0}, {0, -10, 0}, wall, 40);
    // No frame is stepped between the impact and these checks, so the diagram has to be up to date
    // by the time ProcessImpact returns.
    CarHealthUI* ui = CarHealthUI::UIManager;
    EXPECT_EQ(ui->front->color, ui->color_2) << "both front parts swinging";
    EXPECT_EQ(ui->back->color, ui->color_2);
}

TEST_F(CarHudTest, ThePanelFollowsHitPointsAndTheDamagedSide) {
    OpenFreeRide();
    Slider* bar = HealthBar();
    ASSERT_TRUE(bar);
    float full = health->originalCarHP;
    EXPECT_FLOAT_EQ(bar->maxValue, full);
    EXPECT_FLOAT_EQ(bar->value(), full);

    // The part is loosened before the hit, and the diagram is read after it: one loose front part
    // gives color_1, where two give color_2, and the back keeps its default colour.
    car->GetComponent<DisassembleManager>()->parts.frontBamper->Disassemble(DisassemblePart::State::sway);
    health->DamageCar(full);  // a hit takes at most a third
    EXPECT_FLOAT_EQ(bar->value(), health->CarHp());
    EXPECT_NEAR(health->CarHp(), full * 2 / 3, 1e-3);
    CarHealthUI* ui = CarHealthUI::UIManager;
    EXPECT_EQ(ui->front->color, ui->color_1) << "one front part swinging";
    EXPECT_EQ(ui->back->color, ui->color_default);

    // The damage fill waits a second, then catches up with the bar.
    Image* trail = Find<Image>("PlayCanvas/CarPanel/HealthSlider/DamageFill");
    // The bar itself has already dropped to two thirds. The fill still stands at 1 after 50 frames
    // and has arrived at two thirds by frame 90.
    Frames(50);
    EXPECT_FLOAT_EQ(trail->fillAmount, 1);
    Frames(40);
    EXPECT_NEAR(trail->fillAmount, 2.0f / 3, 1e-3);

    Animator* icon = Find<Animator>("PlayCanvas/CarPanel/RepairIcon");
    // Two thirds left is not yet low enough for the repair icon; the second hit takes another
    // third of the full value and sets it off.
    EXPECT_FALSE(icon->isPlaying());
    PastImmunity();
    health->DamageCar(full);
    EXPECT_TRUE(icon->isPlaying()) << "a third left";
}

TEST_F(CarHudTest, TheRepairButtonShowsItsPricePaysAndRepairs) {
    OpenFreeRide();
    const float price = RepairButton::RepairCostOf(car->GetComponent<CarStats>()->CarCost);
    // One unit short of the price is the closest case in which the button has to offer the advert
    // instead of cash.
    GameData::setMoney(price - 1);
    Frames(1);
    EXPECT_FALSE(Active("PlayCanvas/RepairButton/CashPrice"));
    EXPECT_TRUE(Active("PlayCanvas/RepairButton/AdsPrice"));

    // The 500 on top is what must be left after paying, so the check below shows that exactly the
    // price was taken.
    GameData::setMoney(price + 500);
    Frames(1);
    EXPECT_TRUE(Active("PlayCanvas/RepairButton/CashPrice"));
    EXPECT_FALSE(Active("PlayCanvas/RepairButton/AdsPrice"));
    EXPECT_EQ(Shown("PlayCanvas/RepairButton/CashPrice"), std::to_string(static_cast<int>(price)));

    car->GetComponent<DisassembleManager>()->parts.frontBamper->Disassemble(DisassemblePart::State::sway);
    health->DamageCar(health->originalCarHP);
    // Makes sure the bar has really dropped; otherwise the check for a full bar after the repair
    // would prove nothing.
    ASSERT_LT(HealthBar()->value(), health->originalCarHP);
    ASSERT_TRUE(Find<Button>("PlayCanvas/RepairButton")->Press());
    EXPECT_FLOAT_EQ(GameData::Money(), 500);
    // Money text, bar and diagram are read without stepping a frame, so the press itself has to
    // bring them up to date. The repair also clears the loosened front part from the diagram.
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), "500");
    EXPECT_FLOAT_EQ(health->CarHp(), health->originalCarHP);
    EXPECT_FLOAT_EQ(HealthBar()->value(), health->originalCarHP);
    EXPECT_EQ(CarHealthUI::UIManager->front->color, CarHealthUI::UIManager->color_default);
}

TEST_F(CarHudTest, SpeedometerAndTheNitroButtonShowTheCar) {
    OpenFreeRide();
    auto* controller = car->GetComponent<VehicleController>();
    // 15.3 m/s times 3.6 is 55 km/h. The check below asks for more than 30 because the car may
    // lose speed during the two frames.
    car->GetComponent<Rigidbody>()->setVelocity(car->transform().forward() * 15.3f);  // 55 km/h
    Frames(2);
    EXPECT_EQ(Shown("PlayCanvas/CarPanel/Speedometer").size(), 3u);  // "055": three digits at least
    EXPECT_GT(std::stoi(Shown("PlayCanvas/CarPanel/Speedometer")), 30);

    // The plain ratio of 30 to 105 would be 0.286, outside the tolerance around 0.25, so the gauge
    // must not simply divide amount by capacity. Both widgets are compared with NitroFill itself
    // and so have to show the same value.
    controller->nitroCapacity = 105;
    controller->nitroAmount = 30;
    Frames(1);
    const float tank = CarHealthUI::NitroFill(*controller);
    EXPECT_NEAR(tank, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(Find<Image>("PlayCanvas/TouchControls/NitroButton/NosFill")->fillAmount, tank);
    EXPECT_FLOAT_EQ(Find<Slider>("PlayCanvas/CarPanel/NitroSlider")->value(), tank);

    // The nitro button is the touch controls' own: holding it glows and fires the nitro.
    auto* nitro = Find<Button>("PlayCanvas/TouchControls/NitroButton");
    // Pointer down and up are sent separately because the nitro lasts as long as the button is
    // held; a Press would not show the held state. The frame after each lets the animator and the
    // drive input follow.
    nitro->OnPointerDown({});
    Frames(1);
    EXPECT_TRUE(nitro->GetComponent<AnimatedNosButton>()->pressing());
    EXPECT_EQ(nitro->GetComponent<Animator>()->currentState(), "pressing");
    EXPECT_TRUE(DriveInput::Current().nitro);
    nitro->OnPointerUp({});
    Frames(1);
    EXPECT_TRUE(nitro->GetComponent<Animator>()->currentState().empty());
    EXPECT_FALSE(DriveInput::Current().nitro);
}

TEST_F(CarHudTest, TheCarHudLeavesTheScreenWhenTheCarIsWrecked) {
    OpenFreeRide();
    const char* paths[] = {"PlayCanvas/CarPanel", "PlayCanvas/ResetButton", "PlayCanvas/RepairButton",
                           "PlayCanvas/CameraButton", "PlayCanvas/SlowMoButton"};
    // Seeing the widgets active first gives the second loop its meaning: a widget that was hidden
    // from the start would pass it unnoticed.
    for (const char* path : paths) EXPECT_TRUE(Active(path)) << path;
    health->WreckCar();
    Frames(2);
    for (const char* path : paths) EXPECT_FALSE(Active(path)) << path;
}

TEST_F(CarHudTest, AHardHitCracksTheScreenAndGreysThePictureForThreeSeconds) {
    OpenFreeRide();
    Image* glass = Find<Image>("PlayCanvas/BrokenGlass");
    ASSERT_TRUE(glass);
    // At rest the glass is fully transparent yet still lies over the picture, so it must not be a
    // raycast target, or it could take touches meant for the game.
    EXPECT_EQ(BrokenGlassEffect::Instance, glass->GetComponent<BrokenGlassEffect>());
    EXPECT_TRUE(glass->texture);
    EXPECT_FLOAT_EQ(glass->color.a, 0);
    EXPECT_FALSE(glass->raycastTarget);
    EXPECT_EQ(glass->transform().GetSiblingIndex(), 0) << "under every widget";
    PostProcessVolume* volume = Camera::main()->GetComponent<PostProcessVolume>();
    ASSERT_TRUE(volume);
    // The scene's own value is remembered, since the effect has to come back to it and not to some
    // fixed number.
    const float saturation = volume->colorGrading.saturation;

    // A wall across the car's way, hit at 54 km/h.
    GameObject* wall = GameObject::Create("CrashWall");
    // The wall takes the car's rotation and so stands square across its path, 6 units ahead. At 15
    // units a second the car gets there in less than half a second, well within the 60 frames
    // allowed below.
    wall->transform().localPosition = car->transform().position() + car->transform().forward() * 6 + Vector3{0, 1, 0};
    wall->transform().localRotation = car->transform().rotation();
    wall->AddComponent<BoxCollider>()->size = {8, 3, 1};
    car->GetComponent<Rigidbody>()->setVelocity(car->transform().forward() * 15);
    // Stops at the first frame in which the glass shows, because the flash fades from then on and
    // its peak has to be read at once.
    for (int i = 0; i < 60 && glass->color.a == 0; ++i) Frames(1);
    EXPECT_GT(glass->color.a, 0.75f);
    EXPECT_LT(volume->colorGrading.saturation, -95);

    Frames(90);  // half way: fading, colour coming back
    EXPECT_GT(glass->color.a, 0);
    EXPECT_LT(glass->color.a, 0.75f);
    EXPECT_GT(volume->colorGrading.saturation, -95);
    EXPECT_LT(volume->colorGrading.saturation, saturation);
    // Together with the 90 frames before, this makes 185, just past 3 seconds, so both values must
    // be back exactly where they began.
    Frames(95);
    EXPECT_FLOAT_EQ(glass->color.a, 0);
    EXPECT_FLOAT_EQ(volume->colorGrading.saturation, saturation);
}

// A restart builds the next play screen while this one still plays: the glass on screen
// keeps Instance until the next scene runs, then the new glass flashes on its own camera.
TEST_F(CarHudTest, TheGlassOfTheNextPlayScreenTakesOverOnceItsSceneRuns) {
    OpenFreeRide();
    // The same file under a second name lets a copy of the play screen be built while the first
    // one is still running.
    SceneManager::RegisterScene("CityAgain", 40, FromFile("scenes/City"));
    auto load = SceneManager::LoadSceneAsync("CityAgain");
    // Holding activation back keeps the test in the state it is about: the next screen exists in
    // full but does not run yet.
    load->allowSceneActivation = false;
    ASSERT_TRUE(FramesUntil([&] { return load->isBuilt(); }, 3000));  // built and prepared, held
    Image* oldGlass = Find<Image>("PlayCanvas/BrokenGlass");
    ASSERT_EQ(BrokenGlassEffect::Instance, oldGlass->GetComponent<BrokenGlassEffect>());
    BrokenGlassEffect::Instance->GetDamaged();
    EXPECT_FLOAT_EQ(oldGlass->color.a, BrokenGlassEffect::kFlashAlpha) << "the live screen flashes";

    load->allowSceneActivation = true;
    // Lets the held scene take over; the glass is looked up again after that because oldGlass
    // belonged to the scene before.
    Frames(2);
    BrokenGlassEffect* next = Find<BrokenGlassEffect>("PlayCanvas/BrokenGlass");
    ASSERT_TRUE(next);
    ASSERT_EQ(BrokenGlassEffect::Instance, next);
    next->GetDamaged();
    EXPECT_FLOAT_EQ(Find<Image>("PlayCanvas/BrokenGlass")->color.a, BrokenGlassEffect::kFlashAlpha);
    // Camera::main() now stands for the new scene's camera, so a flash that still greyed the old
    // picture would fail here.
    EXPECT_FLOAT_EQ(Camera::main()->GetComponent<PostProcessVolume>()->colorGrading.saturation,
                    BrokenGlassEffect::kGreySaturation);
}

// While "City" loads over a running "City", the money shown is the live screen's.
TEST_F(CarHudTest, TheTopBarOnScreenKeepsShowingTheMoneyWhileTheNextOneIsBuilt) {
    OpenFreeRide();
    TopBar* live = TopBar::Instance;
    SceneManager::RegisterScene("CityAgain", 40, FromFile("scenes/City"));
    auto load = SceneManager::LoadSceneAsync("CityAgain");
    load->allowSceneActivation = false;
    ASSERT_TRUE(FramesUntil([&] { return load->isBuilt(); }, 3000));
    EXPECT_EQ(TopBar::Instance, live);
    // The amount changes while both bars exist. UpdateTopBar is static and works through Instance,
    // so the text on screen changes only if Instance still means the live bar.
    GameData::setMoney(4321);
    TopBar::UpdateTopBar();
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), "4321");
    load->allowSceneActivation = true;
    Frames(2);
    EXPECT_NE(TopBar::Instance, live);
    // The test does not call UpdateTopBar again: the new bar has to fetch the current money by
    // itself when its scene starts.
    EXPECT_EQ(Shown("PlayCanvas/TopBar/MoneyValue"), "4321");
}

TEST_F(CarHudTest, TheTestTrackHasTheHudWithWorkingButtonsAndOneSpeed) {
    VehicleRegistry::setAutoRegisterPlayerVehicles(true);  // as in the game: the track has no car container
    Open("TestTrack");
    EXPECT_TRUE(Find<BrokenGlassEffect>("TestTrackCanvas/BrokenGlass"));
    VehicleController* controller = VehicleRegistry::ActivePlayerVehicle();
    ASSERT_TRUE(controller);
    auto* trackHealth = controller->GetComponent<CarHealth>();
    ASSERT_TRUE(trackHealth);
    // The speedometer pads with zeros and the plain text does not, so the number is converted
    // first: "055" becomes "55 km/h". Both have to show the same speed.
    EXPECT_EQ(Shown("TestTrackCanvas/Speed"), std::to_string(std::stoi(Shown("TestTrackCanvas/CarPanel/Speedometer"))) + " km/h");

    trackHealth->DamageCar(trackHealth->originalCarHP);
    EXPECT_FLOAT_EQ(Find<Slider>("TestTrackCanvas/CarPanel/HealthSlider")->value(), trackHealth->CarHp());
    // Far above the highest repair price of 99000, so the press pays in cash whatever the car
    // costs.
    GameData::setMoney(1e6f);
    Frames(1);
    ASSERT_TRUE(Find<Button>("TestTrackCanvas/RepairButton")->Press());
    EXPECT_FLOAT_EQ(trackHealth->CarHp(), trackHealth->originalCarHP);
    EXPECT_LT(GameData::Money(), 1e6f);

    ASSERT_TRUE(Find<Button>("TestTrackCanvas/ResetButton")->Press());
    // The cooldown starts with the press itself; the button turns itself off in the next frame.
    EXPECT_TRUE(controller->resetOnCooldown());
    Frames(1);
    EXPECT_FALSE(Find<Button>("TestTrackCanvas/ResetButton")->interactable);
}

// Slow motion needs no car: the play screen on its own.
class SlowMotionTest : public DamageTest {};

TEST_F(SlowMotionTest, ThePressSlowsTimeForTenRealSecondsAndAPauseMeanwhileHolds) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused meanwhile" : "played through");
        Time::setTimeScale(1);
        const std::string scene = pause ? "SlowMoPaused" : "SlowMo";
        UseGameScenes();
        // The two passes register under different names and numbers so that the second does not
        // clash with the first.
        SceneManager::RegisterScene(scene, pause ? 41 : 40, FromFile("layouts/play_screen"));
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        Frames(1);
        ASSERT_TRUE(Find<Button>("PlayCanvas/SlowMoButton")->Press());
        EXPECT_FLOAT_EQ(Time::timeScale(), CarHealth::kWreckTimeScale);
        EXPECT_TRUE(Active("PlayCanvas/SlowMoButton/SlowMoImageActive"));
        EXPECT_TRUE(Active("PlayCanvas/SlowMoButton/SlowMoTextActive"));
        // Pausing stops game time, but the ten seconds go on counting in real time.
        if (pause) TopBar::Instance->Pause();
        Frames(9 * 60);
        EXPECT_TRUE(SlowMoButton::Instance->_slowMoActive);
        // Brings the total to 601 frames, one past ten seconds, after the check at nine seconds
        // has shown slow motion still on.
        Frames(61);
        EXPECT_FALSE(SlowMoButton::Instance->_slowMoActive);
        EXPECT_FALSE(Active("PlayCanvas/SlowMoButton/SlowMoImageActive"));
        EXPECT_FALSE(Active("PlayCanvas/SlowMoButton/SlowMoTextActive"));
        // When the countdown ends it restores normal time only if the game is running; under a
        // pause the scale has to stay 0, or the game would move behind the panel.
        EXPECT_FLOAT_EQ(Time::timeScale(), pause ? 0 : 1);
    }
}

// Continuing from the pause panel brings normal time back; the ring and its label stop there
// and the countdown does not set the time again when it would have run out.
TEST_F(SlowMotionTest, APauseAndContinueEndSlowMotionWithItsRing) {
    UseGameScenes();
    SceneManager::RegisterScene("SlowMoContinued", 42, FromFile("layouts/play_screen"));
    ASSERT_TRUE(SceneManager::LoadScene("SlowMoContinued"));
    Frames(1);
    ASSERT_TRUE(Find<Button>("PlayCanvas/SlowMoButton")->Press());
    Frames(60);
    TopBar::Instance->Pause();
    Frames(60);
    // Pressed two seconds after slow motion began. Time has to return to 1 and not to the slowed
    // scale that was in force before the pause.
    ASSERT_TRUE(Find<Button>("PlayCanvas/PausePanel/Panel/ContinueButton")->Press());
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(SlowMoButton::Instance->_slowMoActive);
    EXPECT_FALSE(Active("PlayCanvas/SlowMoButton/SlowMoImageActive"));
    EXPECT_FALSE(Active("PlayCanvas/SlowMoButton/SlowMoTextActive"));
    // The old countdown would have had about eight seconds left, so these ten seconds go past the
    // moment when it would have set the scale back to 1 and broken this pause.
    TopBar::Instance->Pause();
    Frames(10 * 60);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "a later pause holds";
}

}  // namespace
}  // namespace crumple::test
