// The settings' controls page played through the whole game: a rebinding from the keyboard
// and from a gamepad, a control already taken refused with the message, Escape giving up a
// wait without leaving the settings, the reset, and what a restart finds.
#include "game/services/controls_page.h"
#include "platform/input.h"
#include "runtime/input/input_system.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

const std::string kPage = "GarageCanvas/SettingsPanel/ControlsPage/";
const std::string kRows = kPage + "Panel/Rows/";

class ControlsPageTest : public GarageTest {
protected:
    // Leaves the game on the open controls page. Pass false for a restart, which enters without
    // choosing a first car again. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::unique_ptr<GameRun> OpenPage(bool firstStart = true) {
        auto run = firstStart ? EnterWithFirstCar() : Enter();
        EXPECT_TRUE(Press("GarageCanvas/Header/SettingsButton"));
        EXPECT_TRUE(Press("GarageCanvas/SettingsPanel/Panel/ControlsButton"));
        run->Frames(1);
        EXPECT_TRUE(Active(kPage + "Panel/Rows"));
        return run;
    }
    static std::string Message() { return Shown(kPage + "Panel/Message"); }
    // Cell("Throttle", "Key1") reads the label at Panel/Rows/Throttle/Key1/Label below the page.
    static std::string Cell(const std::string& action, const char* column) {
        return Shown(kRows + action + "/" + column + "/Label");
    }
    // The frame between press and release lets the game see the key down; the one after lets it
    // see the key up, so a following tap is a new press.
    static void Tap(GameRun& run, Key key) {
        InputSystem::PressKey(key);
        run.Frames(1);
        InputSystem::ReleaseKey(key);
        run.Frames(1);
    }
};

TEST_F(ControlsPageTest, AKeyTakenIsRefusedWithTheMessageAFreeOneBindsAndARestartKeepsIt) {
    {
        auto run = OpenPage();
        EXPECT_EQ(Shown(kRows + "Throttle/Action"), "Accelerate");
        EXPECT_EQ(Cell("Throttle", "Key1"), "W");
        EXPECT_EQ(Cell("Throttle", "Key2"), "Up");
        EXPECT_EQ(Cell("Throttle", "Pad1"), "RightTrigger");
        EXPECT_EQ(Cell("Handbrake", "Key2"), "-");

        // Each attempt starts with its own press on the cell, also after a refusal.
        ASSERT_TRUE(Press(kRows + "Throttle/Key1"));
        EXPECT_EQ(Message(), "Press a key for Accelerate (Escape to cancel)");
        Tap(*run, Key::S);
        EXPECT_EQ(Message(), "S is already used for Brake / reverse.");
        EXPECT_EQ(Cell("Throttle", "Key1"), "W");
        // Checks the binding itself as well as the label, so a refusal that changed only one of
        // them would show.
        EXPECT_EQ(InputBindings::Get(DriveAction::Throttle).keys[0], Key::W);

        ASSERT_TRUE(Press(kRows + "Throttle/Key1"));
        Tap(*run, Key::F11);
        EXPECT_EQ(Message(), "F11 is kept for the game (back, help, full screen).");

        ASSERT_TRUE(Press(kRows + "Throttle/Key1"));
        Tap(*run, Key::I);
        EXPECT_EQ(Message(), "I now does Accelerate.");
        EXPECT_EQ(Cell("Throttle", "Key1"), "I");
        EXPECT_EQ(PrefsStore::GetString("Controls.Throttle.Key1"), "I");
    }
    // The first run ended with its block, so this one can know the new key only from what was
    // stored.
    auto run = OpenPage(false);
    EXPECT_EQ(Cell("Throttle", "Key1"), "I");
    // Held down instead of tapped, because the throttle is read while the key is still pressed.
    InputSystem::PressKey(Key::I);
    run->Frames(1);
    EXPECT_EQ(DriveInput::Current().throttle, 1);
    InputSystem::ReleaseKey(Key::I);
    run->Frames(1);

    ASSERT_TRUE(Press(kPage + "Panel/ResetButton"));
    EXPECT_EQ(Message(), "Every control is back to its default.");
    EXPECT_EQ(Cell("Throttle", "Key1"), "W");
    // The reset removes the stored entry instead of writing W into it, so the control falls back
    // to its default.
    EXPECT_FALSE(PrefsStore::HasKey("Controls.Throttle.Key1"));
}

TEST_F(ControlsPageTest, EscapeGivesUpTheWaitAndOnlyThenLeadsBackToTheSettings) {
    auto run = OpenPage();
    ASSERT_TRUE(Press(kRows + "Camera/Key1"));
    EXPECT_EQ(Cell("Camera", "Key1"), "...");
    // Three taps of Escape each undo one layer: the wait for a key, then the page, then the
    // settings panel.
    Tap(*run, Key::Escape);
    EXPECT_EQ(Cell("Camera", "Key1"), "C") << "nothing bound";
    EXPECT_TRUE(Active(kPage + "Panel")) << "the wait took the Escape, not the garage";
    EXPECT_EQ(Message(), "Click a control to change it.");

    Tap(*run, Key::Escape);
    EXPECT_FALSE(Active(kPage + "Panel"));
    EXPECT_TRUE(Active("GarageCanvas/SettingsPanel/Panel")) << "back from the page is the settings";
    Tap(*run, Key::Escape);
    EXPECT_FALSE(Active("GarageCanvas/SettingsPanel"));
}

TEST_F(ControlsPageTest, GamepadButtonsAndSticksBindAndATakenButtonIsRefused) {
    auto run = OpenPage();
    InputSystem::GamepadConnected(0);
    run->Frames(1);
    ASSERT_TRUE(Press(kRows + "Nitro/Pad1"));
    EXPECT_EQ(Message(), "Press a gamepad button or push a stick for Nitro (Escape to cancel)");
    InputSystem::SetGamepadButton(0, GamepadButton::X, true);
    run->Frames(1);
    EXPECT_EQ(Message(), "X is already used for Handbrake.");
    EXPECT_TRUE(Active(kPage + "Panel")) << "a pad's B or Back while waiting is no way back either";
    // Releases X so that the next wait starts with no button down.
    InputSystem::SetGamepadButton(0, GamepadButton::X, false);
    run->Frames(1);

    ASSERT_TRUE(Press(kRows + "Nitro/Pad1"));
    // The direction is part of the binding: a push to +0.9 is recorded as RightY+, not just as the
    // axis.
    InputSystem::SetGamepadAxis(0, GamepadAxis::RightY, 0.9f);
    run->Frames(1);
    EXPECT_EQ(Message(), "RightY+ now does Nitro.");
    EXPECT_EQ(Cell("Nitro", "Pad1"), "RightY+");
    EXPECT_EQ(PrefsStore::GetString("Controls.Nitro.Pad1"), "RightY+");
    // The stick is still pushed, so the new binding must already drive the nitro without a
    // restart.
    EXPECT_TRUE(DriveInput::Current().nitro);
}

}  // namespace
}  // namespace crumple::test
