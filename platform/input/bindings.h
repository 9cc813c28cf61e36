#pragma once
// The driving actions' controls as the player set them on the controls page: two keys and two
// gamepad controls for each action, kept in the store ("Controls.<Action>.Key1" .. ".Pad2",
// by name) and read by the drive input. A control is never bound to two actions (or twice to
// one); the keys the game keeps for itself cannot be bound at all.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/keys.h"

namespace crumple {

enum class DriveAction { Throttle, Brake, SteerLeft, SteerRight, Nitro, Handbrake, Reset, Camera, Count };
inline constexpr int kDriveActionCount = static_cast<int>(DriveAction::Count);

// A gamepad control: a button, or one way of a stick or a trigger.
struct PadControl {
    enum class Kind { None, Button, AxisPlus, AxisMinus };
    Kind kind = Kind::None;
    int index = 0;  // a GamepadButton or a GamepadAxis
    bool operator==(const PadControl&) const = default;

    static PadControl Button(GamepadButton b) { return {Kind::Button, static_cast<int>(b)}; }
    static PadControl Plus(GamepadAxis a) { return {Kind::AxisPlus, static_cast<int>(a)}; }
    static PadControl Minus(GamepadAxis a) { return {Kind::AxisMinus, static_cast<int>(a)}; }
};

struct ActionBinding {
    std::array<Key, 2> keys{Key::None, Key::None};
    std::array<PadControl, 2> pads{};
    bool operator==(const ActionBinding&) const = default;
};

// What a rebinding came to: done, or refused because the control is the game's own or is
// already bound (to `holder`, which may be the same action's other slot).
struct BindResult {
    enum class Status { Bound, Reserved, Taken };
    Status status = Status::Bound;
    DriveAction holder = DriveAction::Count;
    bool ok() const { return status == Status::Bound; }
};

class InputBindings {
public:
    static constexpr int kSlots = 2;

    static const char* ActionName(DriveAction action);  // "Throttle", as stored
    static ActionBinding Default(DriveAction action);
    static ActionBinding Get(DriveAction action);

    static BindResult SetKey(DriveAction action, int slot, Key key);
    static BindResult SetPad(DriveAction action, int slot, PadControl control);
    // Key::None or a None control empties the slot.
    static void ClearKey(DriveAction action, int slot);
    static void ClearPad(DriveAction action, int slot);
    static void ResetToDefaults();

    // Escape (back), F1 (help), F5 (rebuild the scene), F11 (full screen).
    static bool IsReserved(Key key);

    // How far the control is pushed on a pad, 0..1 (a button is 0 or 1).
    static float PadValue(PadControl control, int pad);
    // Any of the action's keys held; the strongest of its pad controls over all pads.
    static bool KeyHeld(DriveAction action);
    static float PadAmount(DriveAction action);
    // Pressed this frame: a key or button went down, or a stick or trigger passed halfway.
    static bool PressedThisFrame(DriveAction action);

    // Names as stored and shown: "W", "LeftShift", "F5"; "A", "DPadLeft", "LeftX-", "RightTrigger".
    static std::string KeyName(Key key);
    static std::optional<Key> KeyFromName(std::string_view name);
    static std::string PadName(PadControl control);
    static std::optional<PadControl> PadFromName(std::string_view name);
};

}  // namespace crumple
