#pragma once
// The screen the game draws on: the window's drawable size in pixels (1280x720 in a
// headless run unless a test sets another), full screen and vertical sync.
//
// Full screen and vertical sync are player settings kept in the store under
// "ScreenFullscreen" and "ScreenVSync" (int 1 or 0); the windowed size is kept under
// "ScreenWidth" and "ScreenHeight" so the next start opens the window as it was left.
namespace crumple {

class Screen {
public:
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;

    static int width();
    static int height();
    static bool fullScreen();
    // Switches at once in a window (F11 does the same) and is remembered for the next start.
    static void setFullScreen(bool value);
    static bool vSync();
    static void setVSync(bool value);

    // Headless runs and tests: the logical size the interface lays itself out in.
    static void SetHeadlessSize(int width, int height);
};

}  // namespace crumple
