/*
 * Owns the single graphics session and connects it to the engine's frame. Open builds the display,
 * backend and interface layer, then registers a render hook that draws on the chosen frames.
 * BeginFrame restores that hook after an engine reset, so it has to run before the tick.
 */
#include "runtime/render/graphics.h"

#include <algorithm>
#include <memory>

#include "platform/engine/time.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/display.h"
#include "runtime/render/gl/gl_render_backend.h"
#include "runtime/render/screen_state.h"
#include "runtime/render/ui_layer.h"
#include "runtime/render/window_events.h"

namespace crumple {
namespace {

struct Session {
    bool open = false;
    bool headless = true;
    std::unique_ptr<Display> display;
    std::unique_ptr<RenderBackend> backend;
    // Held by the frame hooks; it expires when Engine::Reset clears them.
    std::weak_ptr<int> hooked;
    int drawEvery = 1;
    long lastDrawn = -1;  // Time::frameCount of the last frame drawn
};

Session& S() {
    static Session session;
    return session;
}

void Draw() {
    Session& s = S();
    // The hook can outlive the session, so a closed one simply draws nothing.
    if (!s.backend) return;
    s.backend->RenderFrame(Time::unscaledDeltaTime());
    s.lastDrawn = Time::frameCount();
}

void Hook() {
    // The hook's lambda keeps the only lasting reference to the token, so clearing the hooks makes
    // the weak pointer expire.
    auto token = std::make_shared<int>(0);
    S().hooked = token;
    Engine::hooks().render.push_back([token] {
        // With drawEvery 3, frames 0, 3 and 6 are drawn.
        if (Time::frameCount() % S().drawEvery == 0) Draw();
    });
}

}  // namespace

void Graphics::Open(const GraphicsOptions& options) {
    Close();
    Session& s = S();
    s.headless = options.headless;
    if (options.headless) {
        s.backend = std::make_unique<NullRenderBackend>();
        UiLayer::Open(nullptr, nullptr);
    } else {
        DisplayOptions display;
        display.title = options.title;
        display.width = options.width;
        display.height = options.height;
        s.display = std::make_unique<Display>(display);
        try {
            s.backend = std::make_unique<GlRenderBackend>(*s.display);
        } catch (...) {
            // The session is not yet marked open, so Close would return early and leave the window
            // behind.
            s.display.reset();
            throw;
        }
        UiLayer::Open(s.display->window(), s.display->context());
    }
    s.open = true;
    Hook();
    Log::Info(std::string("graphics: ") + (options.headless ? "headless, " : "window ") +
              std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
}

void Graphics::Close() {
    Session& s = S();
    if (!s.open) return;
    // Tears down in reverse order: the interface and the renderer both use the display's window or
    // context.
    UiLayer::Close();
    s.backend.reset();
    s.display.reset();
    WindowEvents::Clear();
    s.drawEvery = 1;
    s.lastDrawn = -1;
    s.open = false;
}

bool Graphics::IsOpen() { return S().open; }
RenderBackend* Graphics::Backend() { return S().backend.get(); }

// The floor of 1 also keeps the hook's modulo from dividing by zero.
void Graphics::SetDrawEvery(int every) { S().drawEvery = std::max(1, every); }

void Graphics::DrawIfStale() {
    if (S().drawEvery > 1 && S().lastDrawn != Time::frameCount()) Draw();
}

void Graphics::BeginFrame() {
    Session& s = S();
    if (!s.open) return;
    if (s.hooked.expired()) Hook();
    if (s.display) s.display->PumpEvents();
}

}  // namespace crumple
