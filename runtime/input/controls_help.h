/*
 * Holds fixed help text, one row per control and one column per device. It does not follow the
 * player's rebinding, so a change to the default bindings has to be repeated here by hand.
 */
#pragma once
// The game's controls, as the help overlay (F1) and the README list them.
#include <array>

namespace crumple {

// All four texts are drawn as they are; "-" stands for a device without that control.
struct ControlHelp {
    const char* action;
    const char* keyboard;
    const char* gamepad;
    const char* touch;
};

// The size must match the rows: a surplus row does not compile, while a missing one would leave
// null texts at the end.
inline constexpr std::array<ControlHelp, 14> kControlsHelp{{
    {"Accelerate", "W / Up", "Right trigger", "GAS button"},
    {"Brake / reverse", "S / Down", "Left trigger", "BRAKE button"},
    {"Steer", "A D / Left Right", "Left stick, d-pad", "< and > buttons"},
    {"Nitro", "Left Shift / N", "A, right shoulder", "NOS button"},
    {"Handbrake", "Space", "B / X", "HB button"},
    {"Reset the car", "R", "Y", "Reset button"},
    {"Camera view", "C", "Back", "Camera button"},
    {"Slow motion", "-", "-", "Slow-mo button"},
    {"Repair the car", "-", "-", "Repair button"},
    {"Press buttons", "mouse click", "-", "tap"},
    {"Garage: back", "Escape", "Back / B", "Back button"},
    {"Garage: turn the view", "-", "-", "drag"},
    {"Full screen", "F11", "-", "-"},
    {"This help", "F1", "-", "-"},
}};

}  // namespace crumple
