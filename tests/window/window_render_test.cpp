// The window: closing quits, F11 and the setting switch full screen, the size is remembered.
#include "platform/device.h"
#include "platform/prefs.h"
#include "runtime/core/device_settings.h"
#include "runtime/render/window_events.h"
#include "tests/window/render_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

using WindowRender = RenderTest;

void Push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }

// The event is zeroed first, so everything but its type and key symbol, such as modifiers and the
// repeat flag, stays 0.
SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// Both events are queued before a single BeginFrame, which has to take in the quit and the key
// together. The second BeginFrame gets no new key, so a key still listed then would be a leftover
// from the frame before.
TEST_F(WindowRender, ClosingTheWindowQuitsAndEveryEventReachesTheQueueOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(Key(SDLK_a));
    Push(quit);
    Graphics::BeginFrame();
    EXPECT_TRUE(Application::quitRequested());
    int keys = 0;
    for (const SDL_Event& e : WindowEvents::frame()) keys += e.type == SDL_KEYDOWN ? 1 : 0;
    EXPECT_EQ(keys, 1);
    Graphics::BeginFrame();
    for (const SDL_Event& e : WindowEvents::frame()) EXPECT_NE(e.type, SDL_KEYDOWN) << "seen in one frame only";
    // The quit was only simulated, so its flag is lowered again by hand.
    TheDevice().quitRequested = false;
}

TEST_F(WindowRender, F11SwitchesFullScreenAndTheSettingIsKept) {
    ScopedPrefs prefs;
    Push(Key(SDLK_F11));
    Frames(3);
    EXPECT_TRUE(Screen::fullScreen());
    // The fallback of -1 is neither setting, so a key that was never written fails here and in the
    // check for 0 below.
    EXPECT_EQ(PrefsStore::GetInt("ScreenFullscreen", -1), 1);
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    EXPECT_EQ(Screen::width(), desktop.w) << "full screen fills the display";
    Screen::setFullScreen(false);
    Frames(3);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(PrefsStore::GetInt("ScreenFullscreen", -1), 0);
}

TEST_F(WindowRender, TheWindowReopensAtTheSizeItWasLeftAt) {
    ScopedPrefs prefs;
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);
    Frames(3);
    EXPECT_EQ(Screen::width(), 800);
    // Closing comes before the reads because the size need only be stored by then. Open is then
    // given no width or height, so the 800x450 has to come from the stored values and not from the
    // caller.
    Graphics::Close();
    EXPECT_EQ(PrefsStore::GetInt("ScreenWidth", 0), 800);
    EXPECT_EQ(PrefsStore::GetInt("ScreenHeight", 0), 450);
    Graphics::Open({.headless = false});
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 450);
}

}  // namespace
}  // namespace crumple::test
