#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, full screen on F11
// or by setting, vertical sync by setting, and its windowed size remembered in the store.
#include <SDL.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace crumple {

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title = "crumple";
    int width = 0;   // 0: the remembered size, else 1280 x 720
    int height = 0;
    std::optional<bool> fullScreen;  // empty: the remembered setting (off at first start)
    std::optional<bool> vSync;       // empty: the remembered setting (on at first start)
};

class Display {
public:
    // Throws DisplayError with SDL's reason when no window or context can be had.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_GLContext context() const { return context_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

    // Moves the waiting SDL events into WindowEvents (and to the interface) and acts on
    // the window's own: close, resize, F11.
    void PumpEvents();
    void Swap();
    void SetFullScreen(bool on);
    void SetVSync(bool on);

private:
    void UpdateSize();
    void RememberSizeSoon();
    void StoreSize();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    std::optional<std::chrono::steady_clock::time_point> sizeChangedAt_;
};

}  // namespace crumple
