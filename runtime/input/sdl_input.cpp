// SDL events into the input queue: keys, text, mouse, touch and game controllers.
#include <SDL.h>

#include <map>

#include "platform/log.h"
#include "runtime/input/input_system.h"

namespace crumple {
namespace {

// Open controllers by SDL instance id, the number that button, axis and removal events carry.
// OpenController puts a handle in; CloseController closes it and takes it out.
std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> controllers;
    return controllers;
}

// The three range checks add the scancode's distance from the range start to the matching Key, so
// Key must list A to Z, Num1 to Num9 and F1 to F12 without gaps in SDL's order. SDL_SCANCODE_C is
// two past A and gives Key::A + 2. Codes with no match give Key::None, which HandleSdlEvent drops.
Key FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL places 0 after 9, so it falls outside the 1 to 9 range above.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// Returns false for a button with no counterpart and leaves out unwritten, so the caller must test
// the result before reading it.
bool FromControllerButton(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DPadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DPadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DPadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DPadRight; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
        default: return false;
    }
}

// The sign is set before the switch, but out is written only when the result is true. The caller
// multiplies the raw value by sign, which makes up positive on both sticks.
bool FromControllerAxis(Uint8 a, GamepadAxis& out, float& sign) {
    sign = 1;
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; sign = -1; return true;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; sign = -1; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
        default: return false;
    }
}

// Takes a device index, which is valid only for opening; from here on the pad goes by its instance
// id. A pad that fails to open is logged and gets no map entry, so its later removal is ignored.
void OpenController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("gamepad ") + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // The handle is stored before the pad is announced, so that CloseController can find it by the
    // same id.
    Controllers()[id] = pad;
    InputSystem::GamepadConnected(id);
    Log::Info(std::string("gamepad connected: ") + SDL_GameControllerName(pad));
}

void CloseController(SDL_JoystickID id) {
    // An id that was not opened here, or was already closed, ends at this check and queues no
    // disconnect.
    auto it = Controllers().find(id);
    if (it == Controllers().end()) return;
    SDL_GameControllerClose(it->second);
    Controllers().erase(it);
    InputSystem::GamepadDisconnected(id);
    Log::Info("gamepad disconnected");
}

// SDL's origin is the top left; ours the lower left.
Vector2 Flip(float x, float y, Vector2 screen) { return {x, screen.y - y}; }

}  // namespace

void InputSystem::OpenGamepads() {
    // A second call returns here, so the subsystem is started once.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("no gamepads: ") + SDL_GetError());
    }
    // Pads already plugged in are announced as SDL_CONTROLLERDEVICEADDED events.
}

void InputSystem::HandleSdlEvent(const SDL_Event& e, Vector2 screen) {
    switch (e.type) {
        case SDL_KEYDOWN: case SDL_KEYUP: {
            Key key = FromScancode(e.key.keysym.scancode);
            // Holding a key makes SDL send more key-down events marked as repeats. Dropping them
            // leaves one press and one release per stroke.
            if (key == Key::None || e.key.repeat) break;
            if (e.type == SDL_KEYDOWN) PressKey(key); else ReleaseKey(key);
            break;
        }
        // Text comes apart from the key events, already shaped by the keyboard layout, so a
        // keystroke can queue both a key and its text.
        case SDL_TEXTINPUT: TypeText(e.text.text); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(Flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), screen));
            break;
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers left, middle and right 1, 2 and 3; here left is 0, right 1 and middle 2.
            // Other buttons become -1 and are dropped.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                       : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) break;
            // The position is queued ahead of the button, so the press or release takes effect
            // where it happened even if no motion event came first.
            MoveMouse(Flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y), screen));
            if (e.type == SDL_MOUSEBUTTONDOWN) PressMouse(button); else ReleaseMouse(button);
            break;
        }
        // Wheel steps are amounts and not positions, so they skip Flip.
        case SDL_MOUSEWHEEL: ScrollMouse({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) MouseLeft();
            break;
        case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
            // Finger ids are large numbers; 1 + the low bits keeps them apart from the mouse (0).
            int id = 1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
            // SDL gives finger positions as fractions of the window. On a screen 500 high, y =
            // 0.25 becomes 125 from the top and Flip makes it 375 from the bottom.
            Vector2 p = Flip(e.tfinger.x * screen.x, e.tfinger.y * screen.y, screen);
            if (e.type == SDL_FINGERDOWN) TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) TouchMove(id, p);
            else TouchUp(id);
            break;
        }
        // The field means two things: a device index when a pad is added, an instance id when it
        // is removed.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b;
            // The mapped button is read only after the lookup succeeds, since it has no value
            // otherwise.
            if (FromControllerButton(e.cbutton.button, b)) SetGamepadButton(e.cbutton.which, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis a;
            float sign;
            // Dividing by 32767 brings SDL's 16-bit value to about -1 to 1. A left stick pushed
            // fully up reads about -32767 in y and, with sign -1, gives 1.
            if (FromControllerAxis(e.caxis.axis, a, sign)) SetGamepadAxis(e.caxis.which, a, sign * e.caxis.value / 32767.0f);
            break;
        }
        default: break;
    }
}

}  // namespace crumple
