// The driver's controls, merged from every source.
#include <algorithm>
#include <optional>

#include "platform/input.h"
#include "platform/input/bindings.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

// The sources that are set from outside and stay in force until they are replaced; keyboard and
// pads are read afresh at each query.
struct Sources {
    DriveControls touch;
    // Empty means no script is driving, which differs from a script that holds all controls at
    // rest.
    std::optional<DriveControls> scripted;
    bool hooked = false;
};

Sources& S() {
    static Sources s;
    return s;
}

// A reset empties Sources, hooked included, so the next setter registers the hook again.
void HookReset() {
    if (S().hooked) return;
    S().hooked = true;
    Engine::hooks().reset.push_back([] { S() = Sources{}; });
}

using Act = DriveAction;

float Pressed(bool on) { return on ? 1.0f : 0.0f; }

DriveControls Keyboard() {
    DriveControls c;
    c.throttle = Pressed(InputBindings::KeyHeld(Act::Throttle));
    c.brake = Pressed(InputBindings::KeyHeld(Act::Brake));
    // Both directions held cancel out to 0.
    c.steer = Pressed(InputBindings::KeyHeld(Act::SteerRight)) - Pressed(InputBindings::KeyHeld(Act::SteerLeft));
    c.nitro = InputBindings::KeyHeld(Act::Nitro);
    c.handbrake = InputBindings::KeyHeld(Act::Handbrake);
    return c;
}

// Every pad at once: each control at the strongest push any pad gives it.
DriveControls Gamepads() {
    DriveControls c;
    c.throttle = InputBindings::PadAmount(Act::Throttle);
    c.brake = InputBindings::PadAmount(Act::Brake);
    c.steer = InputBindings::PadAmount(Act::SteerRight) - InputBindings::PadAmount(Act::SteerLeft);
    // Analogue controls bound to an on/off action count as on past half travel.
    c.nitro = InputBindings::PadAmount(Act::Nitro) > 0.5f;
    c.handbrake = InputBindings::PadAmount(Act::Handbrake) > 0.5f;
    return c;
}

// Pedals take the stronger source, switches are on if either is, and steering adds up, so opposite
// sources work against each other.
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
    Merge(c, Gamepads());
    Merge(c, S().touch);
    if (S().scripted) Merge(c, *S().scripted);
    // Limited only after all sources are in: key right (1) plus touch right (1) minus stick left
    // (1) gives 1, whereas limiting after each step would give 0.
    c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    c.brake = std::clamp(c.brake, 0.0f, 1.0f);
    c.steer = std::clamp(c.steer, -1.0f, 1.0f);
    return c;
}

bool DriveInput::ResetPressed() { return InputBindings::PressedThisFrame(Act::Reset); }
bool DriveInput::CameraPressed() { return InputBindings::PressedThisFrame(Act::Camera); }

void DriveInput::SetTouch(const DriveControls& controls) {
    HookReset();
    S().touch = controls;
}

void DriveInput::SetScripted(const DriveControls& controls) {
    HookReset();
    S().scripted = controls;
}

// Touch, keyboard and pads go on counting, as they do while a script is set.
void DriveInput::ClearScripted() { S().scripted.reset(); }

}  // namespace crumple
