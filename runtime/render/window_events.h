#pragma once
// The window's events of the current frame, for the input system (keyboard, mouse, game
// controllers, text). The window pumps SDL's queue once before each frame (Graphics::
// BeginFrame) into this list, in arrival order; the list is replaced every frame, so each
// event is seen in exactly one frame. The window itself also acts on some of them (closing
// quits, F11 switches full screen, resizes change the screen size); they stay in the list.
// Headless runs have no window: the list stays empty unless a test pushes events.
#include <SDL.h>

#include <vector>

namespace crumple {

class WindowEvents {
public:
    static const std::vector<SDL_Event>& frame();
    static void Push(const SDL_Event& event);
    // Called by the window before it pumps the next frame's events.
    static void Clear();
};

}  // namespace crumple
