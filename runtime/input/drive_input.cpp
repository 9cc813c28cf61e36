// The driver's controls, merged from every source.
#include <algorithm>
#include <optional>

#include "platform/input.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

struct Sources {
    DriveControls touch;
    std::optional<DriveControls> scripted;
    bool hooked = false;
};

Sources& S() {
    static Sources s;
    return s;
}

void HookReset() {
    if (S().hooked) return;
    S().hooked = true;
    Engine::hooks().reset.push_back([] { S() = Sources{}; });
}

float Pressed(bool on) { return on ? 1.0f : 0.0f; }

DriveControls Keyboard() {
    DriveControls c;
    c.throttle = Pressed(Input::GetKey(Key::W) || Input::GetKey(Key::Up));
    c.brake = Pressed(Input::GetKey(Key::S) || Input::GetKey(Key::Down));
    c.steer = Pressed(Input::GetKey(Key::D) || Input::GetKey(Key::Right)) -
              Pressed(Input::GetKey(Key::A) || Input::GetKey(Key::Left));
    c.nitro = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift) || Input::GetKey(Key::N);
    c.handbrake = Input::GetKey(Key::Space);
    return c;
}

DriveControls Gamepad(int pad) {
    DriveControls c;
    c.throttle = Input::GetGamepadAxis(GamepadAxis::RightTrigger, pad);
    c.brake = Input::GetGamepadAxis(GamepadAxis::LeftTrigger, pad);
    c.steer = Input::GetGamepadAxis(GamepadAxis::LeftX, pad) +
              Pressed(Input::GetGamepadButton(GamepadButton::DPadRight, pad)) -
              Pressed(Input::GetGamepadButton(GamepadButton::DPadLeft, pad));
    c.nitro = Input::GetGamepadButton(GamepadButton::A, pad) || Input::GetGamepadButton(GamepadButton::RightShoulder, pad);
    c.handbrake = Input::GetGamepadButton(GamepadButton::B, pad) || Input::GetGamepadButton(GamepadButton::X, pad);
    return c;
}

void Merge(DriveControls& into, const DriveControls& from) {
    into.throttle = std::max(into.throttle, from.throttle);
    into.brake = std::max(into.brake, from.brake);
    into.steer += from.steer;
    into.nitro = into.nitro || from.nitro;
    into.handbrake = into.handbrake || from.handbrake;
}

}  // namespace

DriveControls DriveInput::Current() {
    DriveControls c = Keyboard();
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) Merge(c, Gamepad(pad));
    Merge(c, S().touch);
    if (S().scripted) Merge(c, *S().scripted);
    c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    c.brake = std::clamp(c.brake, 0.0f, 1.0f);
    c.steer = std::clamp(c.steer, -1.0f, 1.0f);
    return c;
}

bool DriveInput::ResetPressed() {
    bool pad = false;
    for (int i = 0; i < Input::gamepadCount(); ++i) pad = pad || Input::GetGamepadButtonDown(GamepadButton::Y, i);
    return Input::GetKeyDown(Key::R) || pad;
}

bool DriveInput::CameraPressed() {
    bool pad = false;
    for (int i = 0; i < Input::gamepadCount(); ++i) pad = pad || Input::GetGamepadButtonDown(GamepadButton::Back, i);
    return Input::GetKeyDown(Key::C) || pad;
}

void DriveInput::SetTouch(const DriveControls& controls) {
    HookReset();
    S().touch = controls;
}

void DriveInput::SetScripted(const DriveControls& controls) {
    HookReset();
    S().scripted = controls;
}

void DriveInput::ClearScripted() { S().scripted.reset(); }

}  // namespace crumple
