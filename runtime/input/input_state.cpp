// Keyboard, mouse, touch and gamepad state, fed by queued raw events once a frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/render/screen.h"
#include "platform/vehicle/vehicle_registry.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/window_events.h"
#include "runtime/input/input_system.h"

namespace crumple {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr int kMouseButtons = 3;

// One key or button: its lasting state, plus the changes since the frame began.
struct ButtonState {
    bool down = false, pressed = false, released = false;
    // Only real changes set a flag, so a repeated "down" for a held key is no new press. Down and
    // up within one frame leave both flags set and down false, so a quick tap is still seen.
    void Set(bool value) {
        if (value && !down) pressed = true;
        if (!value && down) released = true;
        down = value;
    }
    void NewFrame() { pressed = released = false; }
};

struct PadState {
    std::array<ButtonState, static_cast<int>(GamepadButton::Count)> buttons{};
    std::array<float, static_cast<int>(GamepadAxis::Count)> axes{};
};

// One raw event of any kind in a common form. Which fields count depends on kind; the others keep
// their defaults.
struct Event {
    enum Kind { KeyDown, KeyUp, Text, MouseMove, MouseDown, MouseUp, Wheel, MouseGone, TouchDown, TouchMove, TouchUp,
                PadAdded, PadRemoved, PadButton, PadAxis } kind;
    int code = 0;   // key, mouse button, finger, pad
    int code2 = 0;  // gamepad button or axis
    Vector2 vec;
    float value = 0;
    std::string text;
};

// Everything the queries read. Events wait in the queue until BeginFrame applies them, so the
// answers stay the same throughout a frame.
struct State {
    std::vector<Event> queue;
    std::array<ButtonState, static_cast<int>(Key::Count)> keys{};
    std::array<ButtonState, kMouseButtons> mouse{};
    std::string typed;
    // In the same coordinates as the pointers' positions, since it is copied into the mouse
    // pointer as it is.
    Vector2 mouse_;
    Vector2 mouseDelta;
    Vector2 wheel;
    bool mouseInside = false;
    std::map<int, Pointer> fingers;  // by finger id (1..)
    std::vector<int> fingersEnded;
    std::map<int, PadState> pads;
    // Rebuilt each frame from the mouse and the fingers.
    std::vector<Pointer> pointers;
    bool hooked = false;
};

State& S() {
    static State state;
    return state;
}

void Queue(Event::Kind kind, int code = 0, int code2 = 0, Vector2 vec = {}, float value = 0, std::string text = {}) {
    S().queue.push_back(Event{kind, code, code2, vec, value, std::move(text)});
}

// Null for Key::None and for values outside the enum, so such keys read as not held and their
// events are dropped.
ButtonState* KeyState(Key key) {
    int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(Key::Count) ? &S().keys[i] : nullptr;
}

// Applies one event to the state. Events must arrive in the order they were queued, as each works
// on the result of the one before.
void Apply(const Event& e) {
    State& s = S();
    switch (e.kind) {
        case Event::KeyDown: case Event::KeyUp:
            if (ButtonState* k = KeyState(static_cast<Key>(e.code))) k->Set(e.kind == Event::KeyDown);
            break;
        case Event::Text: s.typed += e.text; break;
        case Event::MouseMove:
            // Adds up all moves of the frame: from x = 10 to 14 and then to 20 gives a delta of
            // 10.
            s.mouseDelta = s.mouseDelta + (e.vec - s.mouse_);
            s.mouse_ = e.vec;
            s.mouseInside = true;
            break;
        case Event::MouseDown: case Event::MouseUp:
            if (e.code >= 0 && e.code < kMouseButtons) s.mouse[e.code].Set(e.kind == Event::MouseDown);
            break;
        case Event::Wheel: s.wheel = s.wheel + e.vec; break;
        case Event::MouseGone: s.mouseInside = false; break;
        case Event::TouchDown: {
            Pointer& p = s.fingers[e.code];
            // Starts the finger afresh, even if an older touch with the same id is still there.
            p = Pointer{e.code, e.vec, {}, {}, true, true, false};
            break;
        }
        case Event::TouchMove:
            // Moves of a finger that never went down are ignored.
            if (auto it = s.fingers.find(e.code); it != s.fingers.end()) {
                it->second.delta = it->second.delta + (e.vec - it->second.position);
                it->second.position = e.vec;
            }
            break;
        case Event::TouchUp:
            if (auto it = s.fingers.find(e.code); it != s.fingers.end()) {
                // The finger stays in the map so that this frame can report the release; the next
                // NewFrame removes it.
                it->second.pressed = false;
                it->second.releasedThisFrame = true;
            }
            break;
        // The lookup alone creates the pad, with all buttons up and axes at 0. A pad that is
        // already known keeps its state.
        case Event::PadAdded: s.pads[e.code]; break;
        case Event::PadRemoved: s.pads.erase(e.code); break;
        case Event::PadButton:
            // Events of pads that are not connected are dropped and do not create an entry.
            if (auto it = s.pads.find(e.code); it != s.pads.end()) it->second.buttons[e.code2].Set(e.value != 0);
            break;
        case Event::PadAxis:
            if (auto it = s.pads.find(e.code); it != s.pads.end()) it->second.axes[e.code2] = e.value;
            break;
    }
}

// Clears what holds for one frame only: pressed and released flags, deltas, typed text and wheel
// steps. Held buttons, positions and axes carry over. It must run before the new events are
// applied, or it would wipe their flags.
void NewFrame() {
    State& s = S();
    for (auto& k : s.keys) k.NewFrame();
    for (auto& m : s.mouse) m.NewFrame();
    for (auto& [id, pad] : s.pads) {
        for (auto& b : pad.buttons) b.NewFrame();
    }
    // Fingers lifted last frame are gone now.
    std::erase_if(s.fingers, [](const auto& kv) { return !kv.second.pressed; });
    for (auto& [id, p] : s.fingers) {
        p.delta = {};
        p.pressedThisFrame = p.releasedThisFrame = false;
    }
    s.typed.clear();
    s.mouseDelta = {};
    s.wheel = {};
}

// Presents the mouse as pointer 0, ahead of the fingers, so users of pointers need not tell them
// apart.
void RebuildPointers() {
    State& s = S();
    s.pointers.clear();
    const ButtonState& left = s.mouse[0];
    // A drag that leaves the window keeps its pointer until the left button is up and that release
    // has been reported.
    if (s.mouseInside || left.down || left.released) {
        s.pointers.push_back(Pointer{0, s.mouse_, s.mouseDelta, s.wheel, left.down, left.pressed, left.released});
    }
    for (auto& [id, p] : s.fingers) s.pointers.push_back(p);
}

const PadState* Pad(int pad) {
    // Pads are numbered in the order they were connected.
    auto& pads = S().pads;
    // The index counts through the map in ascending id: with ids 3 and 7 connected, index 1 is 7.
    // When a pad goes, those after it move down by one.
    if (pad < 0 || pad >= static_cast<int>(pads.size())) return nullptr;
    return &std::next(pads.begin(), pad)->second;
}

}  // namespace

// Does its work once until a reset; that clears the hooked flag with the rest of the state, so
// Install has to be called again afterwards.
void InputSystem::Install() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // Put in front of the hooks already there, so that they see this frame's input and not the
    // last one's.
    Engine::hooks().input.insert(Engine::hooks().input.begin(), BeginFrame);
    // The player's car reads its controls in the physics steps that follow.
    Engine::hooks().input.push_back([] {
        // Runs after BeginFrame and the input hooks registered before it, so touch or scripted
        // controls they set count in the same frame.
        DriveControls d = DriveInput::Current();
        VehicleRegistry::PlayerInput() = VehicleInput{d.throttle, d.brake, d.steer, d.nitro, d.handbrake};
    });
    Engine::hooks().reset.push_back([] { S() = State{}; });
}

// The order matters: clear last frame's changes, take in the window's events, apply the queue,
// then build the pointers from the result.
void InputSystem::BeginFrame() {
    NewFrame();
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Handled before the queue is taken, so whatever this adds to the queue is applied in this
    // same frame.
    for (const SDL_Event& e : WindowEvents::frame()) HandleSdlEvent(e, screen);
    State& s = S();
    auto queue = std::move(s.queue);
    // A vector that was moved from has no guaranteed contents, so it is emptied explicitly before
    // new events are queued.
    s.queue.clear();
    for (const Event& e : queue) Apply(e);
    RebuildPointers();
}

// This and the following methods only queue an event. The queries show its effect after the next
// BeginFrame, which lets tests and scripts feed input at any time between frames.
void InputSystem::PressKey(Key key) { Queue(Event::KeyDown, static_cast<int>(key)); }
void InputSystem::ReleaseKey(Key key) { Queue(Event::KeyUp, static_cast<int>(key)); }
void InputSystem::TypeText(std::string utf8) { Queue(Event::Text, 0, 0, {}, 0, std::move(utf8)); }
void InputSystem::MoveMouse(Vector2 position) { Queue(Event::MouseMove, 0, 0, position); }
void InputSystem::PressMouse(int button) { Queue(Event::MouseDown, button); }
void InputSystem::ReleaseMouse(int button) { Queue(Event::MouseUp, button); }
void InputSystem::ScrollMouse(Vector2 steps) { Queue(Event::Wheel, 0, 0, steps); }
void InputSystem::MouseLeft() { Queue(Event::MouseGone); }
void InputSystem::TouchDown(int fingerId, Vector2 position) { Queue(Event::TouchDown, fingerId, 0, position); }
void InputSystem::TouchMove(int fingerId, Vector2 position) { Queue(Event::TouchMove, fingerId, 0, position); }
void InputSystem::TouchUp(int fingerId) { Queue(Event::TouchUp, fingerId); }
void InputSystem::GamepadConnected(int pad) { Queue(Event::PadAdded, pad); }
void InputSystem::GamepadDisconnected(int pad) { Queue(Event::PadRemoved, pad); }
void InputSystem::SetGamepadButton(int pad, GamepadButton b, bool down) {
    // The state travels as a number; Apply reads anything but 0 as down.
    Queue(Event::PadButton, pad, static_cast<int>(b), {}, down ? 1.0f : 0.0f);
}
void InputSystem::SetGamepadAxis(int pad, GamepadAxis a, float value) {
    Queue(Event::PadAxis, pad, static_cast<int>(a), {}, value);
}

bool Input::GetKey(Key key) { const ButtonState* k = KeyState(key); return k && k->down; }
bool Input::GetKeyDown(Key key) { const ButtonState* k = KeyState(key); return k && k->pressed; }
bool Input::GetKeyUp(Key key) { const ButtonState* k = KeyState(key); return k && k->released; }
// The text typed in this frame only. The reference stays tied to the live state, so copy it to
// keep the text.
const std::string& Input::inputString() { return S().typed; }

Vector2 Input::mousePosition() { return S().mouse_; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].down; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].pressed; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().mouse[b].released; }
// The sum of all wheel steps in this frame, 0 when there were none.
Vector2 Input::mouseScrollDelta() { return S().wheel; }

const std::vector<Pointer>& Input::pointers() { return S().pointers; }

// Counts the mouse too while its left button is held or was just released; a mouse that merely
// hovers is no touch.
int Input::touchCount() {
    const auto& ps = S().pointers;
    return static_cast<int>(std::count_if(ps.begin(), ps.end(), [](const Pointer& p) { return p.pressed || p.releasedThisFrame; }));
}

Touch Input::GetTouch(int index) {
    for (const Pointer& p : S().pointers) {
        // The same test as in touchCount, so indices from 0 to touchCount() - 1 each find a touch.
        if (!(p.pressed || p.releasedThisFrame)) continue;
        // Counts down over the matching pointers: for index 2 the first two are passed over and
        // the third is returned.
        if (index-- > 0) continue;
        // The first match wins, so a new touch that also moved in this frame is Began, and a
        // lifted one that moved is Ended.
        TouchPhase phase = p.pressedThisFrame ? TouchPhase::Began
                           : p.releasedThisFrame ? TouchPhase::Ended
                           : (p.delta.x != 0 || p.delta.y != 0) ? TouchPhase::Moved
                                                                : TouchPhase::Stationary;
        return Touch{p.id, p.position, p.delta, phase};
    }
    // Reached when the index is beyond the last touch.
    return Touch{};
}

int Input::gamepadCount() { return static_cast<int>(S().pads.size()); }

bool Input::GetGamepadButton(GamepadButton button, int pad) {
    const PadState* p = Pad(pad);
    return p && p->buttons[static_cast<int>(button)].down;
}

bool Input::GetGamepadButtonDown(GamepadButton button, int pad) {
    const PadState* p = Pad(pad);
    return p && p->buttons[static_cast<int>(button)].pressed;
}

// Gives 0 to 1 for triggers and a signed value for sticks, where each axis has its own dead zone.
// A pad that is not connected reads as 0.
float Input::GetGamepadAxis(GamepadAxis axis, int pad) {
    const PadState* p = Pad(pad);
    if (!p) return 0;
    float v = p->axes[static_cast<int>(axis)];
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // Triggers get no dead zone; values below 0 become 0.
    if (trigger) return std::clamp(v, 0.0f, 1.0f);
    if (std::fabs(v) < kStickDeadZone) return 0;
    // Rescaled so the stick still reaches full travel past the dead zone.
    return std::copysign((std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone), v);
}

}  // namespace crumple
