// The driving controls as the player rebinds them: what the drive input then reads, what is
// refused and why, what a restart finds in the store, and the reset.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/input/bindings.h"
#include "platform/prefs.h"
#include "runtime/input/input_system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

using Act = DriveAction;

class Bindings : public EngineTest {
protected:
    Bindings() { InputSystem::Install(); }
    DriveControls After(void (*press)()) {
        press();
        Frames(1);
        return DriveInput::Current();
    }
    // A restart: the store read anew and the engine's memory of the bindings gone.
    void Restart() {
        // The store is reopened before the engine is reset and the input installed again, so
        // whatever the bindings read from then on comes from what was saved, not from values held
        // in memory.
        prefs.Reopen();
        Engine::Reset();
        InputSystem::Install();
    }
    // As a member it is built before the constructor's body runs, so the test's own store is in
    // place when the input system is installed.
    ScopedPrefs prefs;
};

TEST_F(Bindings, ARebindingDrivesAtOnceAndARestartFindsIt) {
    ASSERT_TRUE(InputBindings::SetKey(Act::Throttle, 0, Key::I).ok());
    InputSystem::PressKey(Key::W);
    Frames(1);
    EXPECT_EQ(DriveInput::Current().throttle, 0) << "W no longer accelerates";
    // Each key is let go before the next is pressed, so a throttle of 1 can come only from the key
    // under test.
    InputSystem::ReleaseKey(Key::W);
    InputSystem::PressKey(Key::I);
    Frames(1);
    EXPECT_EQ(DriveInput::Current().throttle, 1);
    InputSystem::ReleaseKey(Key::I);
    InputSystem::PressKey(Key::Up);  // the second key stays
    Frames(1);
    EXPECT_EQ(DriveInput::Current().throttle, 1);
    // The code counts slots from 0 and the stored names from 1, so slot 0 is saved as Key1. The
    // value is the key's name, not its number.
    EXPECT_EQ(PrefsStore::GetString("Controls.Throttle.Key1"), "I");

    Restart();
    EXPECT_EQ(InputBindings::Get(Act::Throttle).keys[0], Key::I);
    InputSystem::PressKey(Key::I);
    Frames(1);
    EXPECT_EQ(DriveInput::Current().throttle, 1);
}

TEST_F(Bindings, AControlAlreadyBoundOrKeptByTheGameIsRefusedAndNothingChanges) {
    BindResult taken = InputBindings::SetKey(Act::Brake, 0, Key::W);
    EXPECT_EQ(taken.status, BindResult::Status::Taken);
    EXPECT_EQ(taken.holder, Act::Throttle);
    EXPECT_EQ(InputBindings::Get(Act::Brake).keys[0], Key::S);

    // A control sits in one slot at a time, even within one action: W already holds the throttle's
    // first slot, so its second slot cannot have it. Setting W again where it already is counts as
    // success.
    BindResult ownOtherSlot = InputBindings::SetKey(Act::Throttle, 1, Key::W);
    EXPECT_EQ(ownOtherSlot.status, BindResult::Status::Taken);
    EXPECT_EQ(ownOtherSlot.holder, Act::Throttle);
    EXPECT_TRUE(InputBindings::SetKey(Act::Throttle, 0, Key::W).ok()) << "the same key again in its own slot";

    for (Key reserved : {Key::Escape, Key::F1, Key::F5, Key::F11}) {
        EXPECT_EQ(InputBindings::SetKey(Act::Nitro, 0, reserved).status, BindResult::Status::Reserved);
    }
    BindResult pad = InputBindings::SetPad(Act::Nitro, 0, PadControl::Button(GamepadButton::B));
    EXPECT_EQ(pad.status, BindResult::Status::Taken);
    EXPECT_EQ(pad.holder, Act::Handbrake);
    // A refusal must leave the store alone as well as the bindings in memory, or the refused
    // control would come back with a restart.
    EXPECT_FALSE(PrefsStore::HasKey("Controls.Brake.Key1"));
    EXPECT_FALSE(PrefsStore::HasKey("Controls.Nitro.Pad1"));
}

TEST_F(Bindings, GamepadControlsRebindAndSticksAndTriggersCountByHowFarTheyArePushed) {
    InputSystem::GamepadConnected(0);
    ASSERT_TRUE(InputBindings::SetPad(Act::Nitro, 0, PadControl::Button(GamepadButton::LeftShoulder)).ok());
    ASSERT_TRUE(InputBindings::SetPad(Act::SteerLeft, 0, PadControl::Minus(GamepadAxis::RightX)).ok());
    InputSystem::SetGamepadButton(0, GamepadButton::A, true);
    // Pushed all the way on purpose: if the old stick still counted, the steering would go past
    // the lower bound checked below.
    InputSystem::SetGamepadAxis(0, GamepadAxis::LeftX, -1);  // no longer steers left
    InputSystem::SetGamepadAxis(0, GamepadAxis::RightX, -0.5f);
    Frames(1);
    DriveControls c = DriveInput::Current();
    EXPECT_FALSE(c.nitro) << "A is not the nitro any more";
    EXPECT_LT(c.steer, -0.3f) << "half a push on the new stick steers part way";
    // The two bounds leave the exact response to half a push open and rule out both no steering
    // and full steering.
    EXPECT_GT(c.steer, -0.6f);
    InputSystem::SetGamepadButton(0, GamepadButton::LeftShoulder, true);
    Frames(1);
    EXPECT_TRUE(DriveInput::Current().nitro);

    // A stick on the reset button presses it once as it passes halfway.
    ASSERT_TRUE(InputBindings::SetPad(Act::Reset, 0, PadControl::Plus(GamepadAxis::RightY)).ok());
    int presses = 0;
    // 0.2 is below halfway, 0.7 is the first press, and 0.9 and 1.0 are the same press still held.
    // 0.1 lets go, so 0.8 is the second press, two in all.
    for (float push : {0.2f, 0.7f, 0.9f, 1.0f, 0.1f, 0.8f}) {
        InputSystem::SetGamepadAxis(0, GamepadAxis::RightY, push);
        Frames(1);
        presses += DriveInput::ResetPressed() ? 1 : 0;
        // Reading the press must not use it up, since several callers may ask in one frame.
        EXPECT_EQ(DriveInput::ResetPressed(), DriveInput::ResetPressed()) << "asking twice in a frame agrees";
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(Bindings, TheResetBringsBackEveryDefaultAndForgetsTheStoredOnes) {
    // One key and one gamepad control, in different slots, so the reset has to clear both kinds.
    ASSERT_TRUE(InputBindings::SetKey(Act::Camera, 0, Key::V).ok());
    ASSERT_TRUE(InputBindings::SetPad(Act::Camera, 1, PadControl::Button(GamepadButton::Start)).ok());
    InputBindings::ResetToDefaults();
    // The cast relies on the actions being numbered from 0 without gaps, so a new action is
    // covered once the count includes it.
    for (int i = 0; i < kDriveActionCount; ++i) {
        auto action = static_cast<Act>(i);
        EXPECT_EQ(InputBindings::Get(action), InputBindings::Default(action)) << InputBindings::ActionName(action);
    }
    EXPECT_FALSE(PrefsStore::HasKey("Controls.Camera.Key1"));
    // The check after a restart shows that the default also comes from the store being empty, not
    // just from memory having been reset.
    Restart();
    EXPECT_EQ(InputBindings::Get(Act::Camera).keys[0], Key::C);
}

TEST_F(Bindings, AStoredNameThatIsNoControlKeepsTheDefault) {
    // Written straight to the store, past the checks of SetKey and SetPad, as a damaged or
    // hand-edited store might hold it.
    PrefsStore::SetString("Controls.Handbrake.Key1", "Spacebar");
    // A trigger is pushed one way only, so its name with a minus is no control, although each part
    // looks valid.
    PrefsStore::SetString("Controls.Handbrake.Pad1", "LeftTrigger-");
    Restart();
    EXPECT_EQ(InputBindings::Get(Act::Handbrake), InputBindings::Default(Act::Handbrake));
}

TEST(BindingNames, EveryKeyAndPadControlReadsBackFromItsName) {
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        auto key = static_cast<Key>(k);
        EXPECT_EQ(InputBindings::KeyFromName(InputBindings::KeyName(key)), key) << InputBindings::KeyName(key);
    }
    // The empty control is in the list too, since a slot with nothing bound must also read back
    // from its name.
    std::vector<PadControl> controls{PadControl{}};
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) controls.push_back(PadControl::Button(static_cast<GamepadButton>(b)));
    for (auto axis : {GamepadAxis::LeftX, GamepadAxis::LeftY, GamepadAxis::RightX, GamepadAxis::RightY}) {
        controls.push_back(PadControl::Plus(axis));
        controls.push_back(PadControl::Minus(axis));
    }
    controls.push_back(PadControl::Plus(GamepadAxis::LeftTrigger));
    for (const PadControl& c : controls) EXPECT_EQ(InputBindings::PadFromName(InputBindings::PadName(c)), c) << InputBindings::PadName(c);
    // A trigger's name carries no sign, while a stick's shows its direction, as "LeftX-" does
    // below.
    EXPECT_EQ(InputBindings::PadName(PadControl::Plus(GamepadAxis::RightTrigger)), "RightTrigger");
    EXPECT_EQ(InputBindings::PadName(PadControl::Minus(GamepadAxis::LeftX)), "LeftX-");
    // An unknown name gives no value at all, which lets a caller tell it from a real key and keep
    // its default.
    EXPECT_FALSE(InputBindings::KeyFromName("Spacebar").has_value());
}

}  // namespace
}  // namespace crumple::test
