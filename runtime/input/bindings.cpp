/*
 * Maps each driving action to two keys and two gamepad controls, which the player can change. The
 * first use fills a cache from the defaults, overridden by names found in the preferences store;
 * later reads come from the cache alone. A change goes through checks for reserved and already
 * used controls, then into the cache and the store together. Names are the stored form, so the
 * conversions to and from names must stay inverse to each other. The polling methods combine the
 * bindings with the current input state.
 */
#include "platform/input/bindings.h"

#include <algorithm>
#include <vector>

#include "platform/engine/time.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

using G = GamepadButton;
using A = GamepadAxis;

// Indexed by DriveAction and also part of the store keys: renaming an entry here leaves the
// player's saved binding behind under the old key.
constexpr const char* kActionNames[kDriveActionCount] = {"Throttle", "Brake",     "SteerLeft", "SteerRight",
                                                         "Nitro",    "Handbrake", "Reset",     "Camera"};
// Must follow the order of GamepadButton, since PadName indexes it and PadFromName turns the
// position back into a button. The axis names below depend on GamepadAxis in the same way.
constexpr const char* kButtonNames[static_cast<int>(G::Count)] = {
    "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight",
    "LeftStick", "RightStick"};
constexpr const char* kAxisNames[static_cast<int>(A::Count)] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger",
                                                                "RightTrigger"};

// A name's position is the number of its Key, because KeyFromName casts the position straight to
// Key. The order must therefore follow the enum: "None" is 0, "A" to "Z" are 1 to 26, "Num0" to
// "Num9" are 27 to 36, "Space" is 37 and "F1" is 53. A key added in the middle of one list must go
// into the same place in the other.
const std::vector<std::string>& KeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"None"};
        for (char c = 'A'; c <= 'Z'; ++c) n.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) n.push_back(std::string("Num") + c);
        for (const char* k : {"Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down",
                              "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"}) {
            n.emplace_back(k);
        }
        for (int f = 1; f <= 12; ++f) n.push_back("F" + std::to_string(f));
        return n;
    }();
    return names;
}

// Triggers travel one way only, so their names carry no "+" or "-".
bool IsTrigger(int axis) { return axis == static_cast<int>(A::LeftTrigger) || axis == static_cast<int>(A::RightTrigger); }

// Steering left and right take opposite halves of the same stick axis. An empty pair of braces or
// Key::None leaves the slot unbound.
ActionBinding Defaults(DriveAction action) {
    using P = PadControl;
    switch (action) {
        case DriveAction::Throttle: return {{Key::W, Key::Up}, {P::Plus(A::RightTrigger), {}}};
        case DriveAction::Brake: return {{Key::S, Key::Down}, {P::Plus(A::LeftTrigger), {}}};
        case DriveAction::SteerLeft: return {{Key::A, Key::Left}, {P::Minus(A::LeftX), P::Button(G::DPadLeft)}};
        case DriveAction::SteerRight: return {{Key::D, Key::Right}, {P::Plus(A::LeftX), P::Button(G::DPadRight)}};
        case DriveAction::Nitro: return {{Key::LeftShift, Key::N}, {P::Button(G::A), P::Button(G::RightShoulder)}};
        case DriveAction::Handbrake: return {{Key::Space, Key::None}, {P::Button(G::B), P::Button(G::X)}};
        case DriveAction::Reset: return {{Key::R, Key::None}, {P::Button(G::Y), {}}};
        case DriveAction::Camera: return {{Key::C, Key::None}, {P::Button(G::Back), {}}};
        case DriveAction::Count: break;
    }
    return {};
}

// Gives keys such as "Controls.Nitro.Pad1".
std::string StoreKey(DriveAction action, const char* slot) {
    return std::string("Controls.") + kActionNames[static_cast<int>(action)] + "." + slot;
}
const char* kKeySlots[] = {"Key1", "Key2"};
const char* kPadSlots[] = {"Pad1", "Pad2"};

struct Cache {
    std::array<ActionBinding, kDriveActionCount> bindings;
    bool loaded = false;
    bool hooked = false;
};

Cache& C() {
    static Cache cache;
    return cache;
}

// A stored name that reads as nothing is reported and the default kept.
template <typename T, typename Parse>
T Stored(const std::string& key, T fallback, Parse parse) {
    if (!PrefsStore::IsOpen() || !PrefsStore::HasKey(key)) return fallback;
    std::string name = PrefsStore::GetString(key);
    // "None" parses as a value, so a slot the player cleared stays empty and does not fall back to
    // its default.
    if (std::optional<T> value = parse(name)) return *value;
    Log::Warning("controls: \"" + name + "\" stored under " + key + " is not a control; the default is used");
    return fallback;
}

// Fills the cache once; after that it returns early until a reset empties it. The store is read
// only here, so it has to be open before the first use of a binding for saved choices to count.
void Load() {
    Cache& c = C();
    if (!c.hooked) {
        c.hooked = true;
        // A reset clears the hooks too, so the next Load hooks in again.
        Engine::hooks().reset.push_back([] { C() = Cache{}; });
    }
    if (c.loaded) return;
    for (int i = 0; i < kDriveActionCount; ++i) {
        auto action = static_cast<DriveAction>(i);
        // Each slot is overridden by itself: a saved Key1 leaves the default Key2 in place.
        ActionBinding b = Defaults(action);
        for (int s = 0; s < InputBindings::kSlots; ++s) {
            b.keys[s] = Stored(StoreKey(action, kKeySlots[s]), b.keys[s], InputBindings::KeyFromName);
            b.pads[s] = Stored(StoreKey(action, kPadSlots[s]), b.pads[s], InputBindings::PadFromName);
        }
        c.bindings[i] = b;
    }
    c.loaded = true;
}

// Without a store (unit tests of the input) a binding lasts for the run.
void Keep(const std::string& key, const std::string& name) {
    if (PrefsStore::IsOpen()) PrefsStore::SetString(key, name);
}

// Loads on demand, so callers may use the reference at once. It points into the cache and is for
// use within the call, as a reset replaces the contents.
ActionBinding& Slot(DriveAction action) {
    Load();
    return C().bindings[static_cast<int>(action)];
}

// The action (other than this slot) that has the control already, if any.
template <typename Has>
std::optional<DriveAction> Holder(DriveAction action, int slot, Has has) {
    // Looks in the cache directly, so the caller must have called Load. Only the very slot being
    // set is skipped: binding a key again to its own slot succeeds, while the same key in the
    // other slot of the same action counts as taken.
    for (int i = 0; i < kDriveActionCount; ++i) {
        for (int s = 0; s < InputBindings::kSlots; ++s) {
            if ((i != static_cast<int>(action) || s != slot) && has(C().bindings[i], s)) return static_cast<DriveAction>(i);
        }
    }
    return std::nullopt;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < InputBindings::kSlots; }

}  // namespace

const char* InputBindings::ActionName(DriveAction action) {
    return action == DriveAction::Count ? "" : kActionNames[static_cast<int>(action)];
}

ActionBinding InputBindings::Default(DriveAction action) { return Defaults(action); }
// Returns a copy; changes to it do not reach the binding.
ActionBinding InputBindings::Get(DriveAction action) { return Slot(action); }

// These keys cannot be bound to driving. F1, for one, toggles the help overlay.
bool InputBindings::IsReserved(Key key) {
    return key == Key::Escape || key == Key::F1 || key == Key::F5 || key == Key::F11;
}

// Refuses a control that is in use instead of moving it, and names the action that holds it.
// Nothing is changed or stored unless all checks pass. An invalid slot or action is answered with
// Reserved as well.
BindResult InputBindings::SetKey(DriveAction action, int slot, Key key) {
    if (!ValidSlot(slot) || action == DriveAction::Count) return {BindResult::Status::Reserved};
    // Has to come before the search for a holder: empty slots all contain None, so the search
    // would find another empty slot and report None as taken.
    if (key == Key::None) {
        ClearKey(action, slot);
        return {};
    }
    if (IsReserved(key)) return {BindResult::Status::Reserved};
    Load();
    if (auto holder = Holder(action, slot, [key](const ActionBinding& b, int s) { return b.keys[s] == key; })) {
        return {BindResult::Status::Taken, *holder};
    }
    Slot(action).keys[slot] = key;
    Keep(StoreKey(action, kKeySlots[slot]), KeyName(key));
    return {};
}

BindResult InputBindings::SetPad(DriveAction action, int slot, PadControl control) {
    if (!ValidSlot(slot) || action == DriveAction::Count) return {BindResult::Status::Reserved};
    if (control.kind == PadControl::Kind::None) {
        ClearPad(action, slot);
        return {};
    }
    Load();
    // Compares the kind as well as the index through PadControl's equality, so the two halves of
    // one axis can serve two actions, as steering does.
    if (auto holder = Holder(action, slot, [control](const ActionBinding& b, int s) { return b.pads[s] == control; })) {
        return {BindResult::Status::Taken, *holder};
    }
    Slot(action).pads[slot] = control;
    Keep(StoreKey(action, kPadSlots[slot]), PadName(control));
    return {};
}

void InputBindings::ClearKey(DriveAction action, int slot) {
    if (!ValidSlot(slot) || action == DriveAction::Count) return;
    Slot(action).keys[slot] = Key::None;
    // Written as a name rather than deleted; with the entry missing, the next load would bring the
    // default back.
    Keep(StoreKey(action, kKeySlots[slot]), "None");
}

void InputBindings::ClearPad(DriveAction action, int slot) {
    if (!ValidSlot(slot) || action == DriveAction::Count) return;
    Slot(action).pads[slot] = {};
    Keep(StoreKey(action, kPadSlots[slot]), "None");
}

void InputBindings::ResetToDefaults() {
    Load();
    for (int i = 0; i < kDriveActionCount; ++i) {
        auto action = static_cast<DriveAction>(i);
        // The entries are deleted, not overwritten with the defaults, so later loads follow
        // whatever Defaults returns then. With no store open, only the cache is reset.
        for (int s = 0; s < kSlots && PrefsStore::IsOpen(); ++s) {
            PrefsStore::DeleteKey(StoreKey(action, kKeySlots[s]));
            PrefsStore::DeleteKey(StoreKey(action, kPadSlots[s]));
        }
        C().bindings[i] = Defaults(action);
    }
}

// Gives any control as an amount from 0 up. An axis is split into halves: a stick at -0.6 gives
// 0.6 for AxisMinus and 0 for AxisPlus.
float InputBindings::PadValue(PadControl control, int pad) {
    switch (control.kind) {
        case PadControl::Kind::Button: return Input::GetGamepadButton(static_cast<G>(control.index), pad) ? 1.0f : 0.0f;
        case PadControl::Kind::AxisPlus: return std::max(0.0f, Input::GetGamepadAxis(static_cast<A>(control.index), pad));
        case PadControl::Kind::AxisMinus: return std::max(0.0f, -Input::GetGamepadAxis(static_cast<A>(control.index), pad));
        case PadControl::Kind::None: break;
    }
    return 0;
}

bool InputBindings::KeyHeld(DriveAction action) {
    const ActionBinding& b = Slot(action);
    // Unbound slots are skipped; either of the two keys is enough.
    return std::any_of(b.keys.begin(), b.keys.end(), [](Key k) { return k != Key::None && Input::GetKey(k); });
}

float InputBindings::PadAmount(DriveAction action) {
    const ActionBinding& b = Slot(action);
    float most = 0;
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        for (const PadControl& control : b.pads) most = std::max(most, PadValue(control, pad));
    }
    return most;
}

// Keys and buttons bring their own "pressed" flag from the input state; axes need the memory
// below. Calling it several times in one frame gives the same answer each time.
bool InputBindings::PressedThisFrame(DriveAction action) {
    const ActionBinding& b = Slot(action);
    bool pressed = std::any_of(b.keys.begin(), b.keys.end(), [](Key k) { return k != Key::None && Input::GetKeyDown(k); });
    // Sticks and triggers have no "down": each frame's push is compared with the last one's.
    struct Last {
        long frame = -1;
        float amount = 0;
        bool crossed = false;
    };
    // One entry per action, kept between calls. The comparison is with the last frame in which
    // this action was asked about, so it is meant to be polled every frame.
    static std::array<Last, kDriveActionCount> last;
    Last& l = last[static_cast<int>(action)];
    float axes = 0;
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        for (const PadControl& control : b.pads) {
            if (control.kind == PadControl::Kind::Button) {
                pressed = pressed || Input::GetGamepadButtonDown(static_cast<G>(control.index), pad);
            } else {
                axes = std::max(axes, PadValue(control, pad));
            }
        }
    }
    // Only the first call in a frame updates the entry; a second update would compare the push
    // with itself and lose the crossing. The right side is computed before the assignment, so
    // l.amount is still the older value. Going from 0.4 to 0.7 counts as a press, from 0.7 to 0.9
    // does not.
    if (l.frame != Time::frameCount()) l = {Time::frameCount(), axes, axes > 0.5f && l.amount <= 0.5f};
    pressed = pressed || l.crossed;
    return pressed;
}

std::string InputBindings::KeyName(Key key) {
    // A negative value turns into a huge unsigned one, so the one comparison below covers both
    // ends of the range.
    auto i = static_cast<std::size_t>(key);
    return i < KeyNames().size() ? KeyNames()[i] : "None";
}

std::optional<Key> InputBindings::KeyFromName(std::string_view name) {
    const auto& names = KeyNames();
    auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return std::nullopt;
    return static_cast<Key>(at - names.begin());
}

// Gives "LeftX+" and "LeftX-" for the halves of a stick axis, but plain "LeftTrigger" for a
// trigger. PadFromName reads exactly these forms, and they are what the store holds.
std::string InputBindings::PadName(PadControl control) {
    switch (control.kind) {
        case PadControl::Kind::Button: return kButtonNames[control.index];
        case PadControl::Kind::AxisPlus: return std::string(kAxisNames[control.index]) + (IsTrigger(control.index) ? "" : "+");
        case PadControl::Kind::AxisMinus: return std::string(kAxisNames[control.index]) + "-";
        case PadControl::Kind::None: break;
    }
    return "None";
}

std::optional<PadControl> InputBindings::PadFromName(std::string_view name) {
    // An empty control is a valid answer, unlike nullopt, which means that the name is unknown.
    if (name == "None") return PadControl{};
    for (int b = 0; b < static_cast<int>(G::Count); ++b) {
        if (name == kButtonNames[b]) return PadControl{PadControl::Kind::Button, b};
    }
    for (int a = 0; a < static_cast<int>(A::Count); ++a) {
        std::string axis = kAxisNames[a];
        // A sign is required for sticks and refused for triggers: "LeftX" and "LeftTrigger+" both
        // end in nullopt.
        if (IsTrigger(a) && name == axis) return PadControl{PadControl::Kind::AxisPlus, a};
        if (!IsTrigger(a) && name == axis + "+") return PadControl{PadControl::Kind::AxisPlus, a};
        if (!IsTrigger(a) && name == axis + "-") return PadControl{PadControl::Kind::AxisMinus, a};
    }
    return std::nullopt;
}

}  // namespace crumple
