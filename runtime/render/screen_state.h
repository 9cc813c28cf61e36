#pragma once
// The runtime's side of Screen: the current size and settings, and the window that applies
// them (none in a headless run).
#include <functional>

namespace crumple {

struct ScreenState {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vSync = true;
    // Set by the open window: applies a change of the settings to it.
    std::function<void(bool fullScreen)> applyFullScreen;
    std::function<void(bool vSync)> applyVSync;
};

ScreenState& TheScreen();

// Store keys of the screen settings (see platform/render/screen.h).
inline constexpr const char* kPrefScreenFullscreen = "ScreenFullscreen";
inline constexpr const char* kPrefScreenVSync = "ScreenVSync";
inline constexpr const char* kPrefScreenWidth = "ScreenWidth";
inline constexpr const char* kPrefScreenHeight = "ScreenHeight";

}  // namespace crumple
