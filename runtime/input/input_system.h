#pragma once
// The input state behind platform/input.h. Raw events (from SDL, or injected by tests and
// scripts) queue up and are applied together at the start of the next frame, so a whole
// frame sees one consistent state.
#include <string>
#include <variant>
#include <vector>

#include "platform/input.h"

union SDL_Event;

namespace crumple {

class InputSystem {
public:
    // Hooks the input state into the frame loop (again after an engine reset). Each frame
    // it takes the window's events (WindowEvents) and what was injected since the last.
    static void Install();
    // Starts SDL's game controllers (with a window); pads plugged in later arrive as events.
    static void OpenGamepads();

    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void TypeText(std::string utf8);
    static void MoveMouse(Vector2 position);
    static void PressMouse(int button);
    static void ReleaseMouse(int button);
    static void ScrollMouse(Vector2 steps);
    static void MouseLeft();  // the mouse left the window
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId);
    static void GamepadConnected(int pad);
    static void GamepadDisconnected(int pad);
    static void SetGamepadButton(int pad, GamepadButton button, bool down);
    static void SetGamepadAxis(int pad, GamepadAxis axis, float value);

    // Translates one SDL event (keyboard, text, mouse, touch, controller) into the queue.
    // Screen height is needed to turn SDL's top-left origin into ours.
    static void HandleSdlEvent(const SDL_Event& event, Vector2 screenPixels);
    // Applies the queued events; run by the frame loop's input hook.
    static void BeginFrame();
};

}  // namespace crumple
