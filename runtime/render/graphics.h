#pragma once
// The graphics session of a run: the window (or none, headless), the renderer, the
// interface layer, and their place in the frame. app/ opens it once after the store, calls
// BeginFrame before every Engine::Tick, and closes it at the end.
#include <string>

#include "runtime/render/render_backend.h"

namespace crumple {

struct GraphicsOptions {
    bool headless = false;
    std::string title = "crumple";
    int width = 0;  // 0: the remembered window size (see platform/render/screen.h)
    int height = 0;
};

class Graphics {
public:
    // Throws DisplayError when a window was asked for and none can be opened.
    static void Open(const GraphicsOptions& options);
    static void Close();
    static bool IsOpen();
    // Before each frame: pumps the window's events (WindowEvents) and puts the render step
    // back into the frame hooks if an engine reset took it out.
    static void BeginFrame();
    static RenderBackend* Backend();
    // Draws one frame in `every` (1: each frame). Runs nobody watches, such as picture
    // scripts, spend their time on play rather than on frames no one looks at.
    static void SetDrawEvery(int every);
    // While frames are skipped: draws the current state now unless this frame was drawn
    // already, so a picture taken between drawn frames shows the present.
    static void DrawIfStale();
};

}  // namespace crumple
