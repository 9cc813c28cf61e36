/*
 * Serves the screen's size and display settings from one shared state. A setter updates that state
 * first, then the preference store if open, then the window's callback if one is set, so the
 * callback already sees the new value.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/prefs.h"
#include "runtime/render/screen_state.h"

namespace crumple {

ScreenState& TheScreen() {
    static ScreenState state;
    return state;
}

int Screen::width() { return TheScreen().width; }
int Screen::height() { return TheScreen().height; }
bool Screen::fullScreen() { return TheScreen().fullScreen; }
bool Screen::vSync() { return TheScreen().vSync; }

void Screen::setFullScreen(bool value) {
    TheScreen().fullScreen = value;
    if (PrefsStore::IsOpen()) PrefsStore::SetInt(kPrefScreenFullscreen, value ? 1 : 0);
    if (TheScreen().applyFullScreen) TheScreen().applyFullScreen(value);
}

void Screen::setVSync(bool value) {
    TheScreen().vSync = value;
    if (PrefsStore::IsOpen()) PrefsStore::SetInt(kPrefScreenVSync, value ? 1 : 0);
    if (TheScreen().applyVSync) TheScreen().applyVSync(value);
}

void Screen::SetHeadlessSize(int width, int height) {
    // At least 1, because the headless backend divides width by height.
    TheScreen().width = std::max(1, width);
    TheScreen().height = std::max(1, height);
}

}  // namespace crumple
