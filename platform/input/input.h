#pragma once
// Keyboard, mouse, touches and gamepads, as they stand this frame (read once at its start).
// Positions are screen pixels with the origin at the lower left, like the canvases.
// The mouse is a pointer too: while its left button is held it counts as a touch (finger 0),
// so everything written for touch works with the mouse.
#include <string>
#include <vector>

#include "platform/input/keys.h"
#include "platform/math.h"

namespace crumple {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // 0 the mouse, 1.. fingers
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A pointer as the widgets see it: the mouse (id 0, present while over the window, with
// hover) and each finger on the screen.
struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 scroll;  // wheel steps this frame (mouse only)
    bool pressed = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    static Vector2 mousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    static const std::vector<Pointer>& pointers();

    static int gamepadCount();
    static bool GetGamepadButton(GamepadButton button, int pad = 0);
    static bool GetGamepadButtonDown(GamepadButton button, int pad = 0);
    // With a small dead zone on the sticks.
    static float GetGamepadAxis(GamepadAxis axis, int pad = 0);
};

}  // namespace crumple
