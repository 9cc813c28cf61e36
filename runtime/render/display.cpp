/*
 * Opens the game's window with its OpenGL context, feeds SDL's events to the game and keeps the
 * shared screen state in step with the window's size. The constructor settles each setting from
 * the options, then the stored preferences, then a default, and hangs callbacks on the screen
 * state through which full screen and vertical sync can be switched. Resizes seen by PumpEvents
 * only mark the time; the size is written to the preferences once it has rested, or at
 * destruction.
 */
#include "runtime/render/display.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/engine/scene_files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/screen.h"
#include "runtime/render/screen_state.h"
#include "runtime/render/ui_layer.h"
#include "runtime/render/window_events.h"

namespace crumple {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
// A drag-resize sends many events; the size is stored once it has rested this long.
constexpr auto kSizeSettle = std::chrono::milliseconds(500);

// Without an open store the fallback is used, so a display can be made before or without
// preferences.
int StoredInt(const char* key, int fallback) {
    return PrefsStore::IsOpen() ? PrefsStore::GetInt(key, fallback) : fallback;
}

[[noreturn]] void Fail(const std::string& what) {
    std::string reason = SDL_GetError();
    throw DisplayError("cannot open the game's window: " + what + (reason.empty() ? "" : ": " + reason) +
                       " (on a machine without a display, run with --headless)");
}

}  // namespace

Display::Display(const DisplayOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("SDL video");
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A width of 0 or less means not given. The minimum applies to whatever source won: a stored
    // 200 becomes 320.
    int width = options.width > 0 ? options.width : StoredInt(kPrefScreenWidth, kDefaultWidth);
    int height = options.height > 0 ? options.height : StoredInt(kPrefScreenHeight, kDefaultHeight);
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    // An option that is set wins even when false; in the store only the value 1 counts as on.
    bool fullScreen = options.fullScreen.value_or(StoredInt(kPrefScreenFullscreen, 0) == 1);
    bool vSync = options.vSync.value_or(StoredInt(kPrefScreenVSync, 1) == 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!window_) {
        // A constructor that throws never runs the destructor, so each failure undoes by hand what
        // was made so far.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("creating a " + std::to_string(width) + "x" + std::to_string(height) + " window");
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, context_);

    ScreenState& screen = TheScreen();
    screen.fullScreen = fullScreen;
    // These callbacks capture this, so the destructor must clear them before the window goes.
    screen.applyFullScreen = [this](bool on) { SetFullScreen(on); };
    screen.applyVSync = [this](bool on) { SetVSync(on); };
    // The swap interval belongs to the current context, so this has to follow SDL_GL_MakeCurrent.
    SetVSync(vSync);
    UpdateSize();
}

Display::~Display() {
    // Must come before the window is destroyed, because the size is read from it. A resize still
    // waiting to settle is stored now.
    StoreSize();
    ScreenState& screen = TheScreen();
    screen.applyFullScreen = nullptr;
    screen.applyVSync = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Display::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The drawable size is in pixels and can exceed the window size on a high-DPI display; the
    // screen state gets the window size, at least 1 x 1.
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    TheScreen().width = std::max(1, w);
    TheScreen().height = std::max(1, h);
}

// Each call restarts the wait. Sizes taken in full screen are not marked, so they do not replace
// the windowed one.
void Display::RememberSizeSoon() {
    if (!TheScreen().fullScreen) sizeChangedAt_ = std::chrono::steady_clock::now();
}

void Display::StoreSize() {
    // With the store closed the mark stays set, so a later call can still write the size.
    if (!sizeChangedAt_ || !PrefsStore::IsOpen()) return;
    sizeChangedAt_.reset();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    PrefsStore::SetInt(kPrefScreenWidth, w);
    PrefsStore::SetInt(kPrefScreenHeight, h);
}

void Display::PumpEvents() {
    // The list holds one pump's events only, so readers must look before the next pump.
    WindowEvents::Clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        WindowEvents::Push(event);
        UiLayer::ProcessEvent(event);
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::setFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::setFocused(false);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateSize();
                RememberSizeSoon();
            }
        }
        // Key repeats are ignored; otherwise holding the key would flip the mode again and again.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            Screen::setFullScreen(!Screen::fullScreen());
        }
        // Content work: the scene on screen is built again from its files as they are now.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5 && !event.key.repeat) {
            SceneFiles::ReloadActiveScene();
        }
    }
    // With resizes at 0, 100 and 300 ms, the size is stored by the first pump after 800 ms.
    if (sizeChangedAt_ && std::chrono::steady_clock::now() - *sizeChangedAt_ > kSizeSettle) StoreSize();
}

void Display::Swap() { SDL_GL_SwapWindow(window_); }

void Display::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot switch full screen ") + (on ? "on" : "off") + ": " + SDL_GetError());
    }
    UpdateSize();
}

void Display::SetVSync(bool on) {
    // Adaptive sync first where the driver has it; plain sync otherwise.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached when sync is turned off or adaptive sync was refused. A refusal here is logged and
    // the game runs on.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
        Log::Info(std::string("vertical sync ") + (on ? "on" : "off") + " is not available here: " + SDL_GetError());
    }
}

}  // namespace crumple
