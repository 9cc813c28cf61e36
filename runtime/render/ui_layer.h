#pragma once
// Dear ImGui for the game's interface: the context, the DejaVu Sans font (Latin, Cyrillic,
// common punctuation) and the UI hooks. Each frame, after the 3D view is drawn, the layer
// opens an ImGui frame, calls every hook in the order added, and draws what they put in
// ImGui's draw lists on top of the picture (e.g. ImGui::GetForegroundDrawList()).
//
// Headless runs have the context and the font too (text can be measured and laid out); their
// frames run no interface frame, since nothing would show it, but RunFrame called directly
// fills the draw lists all the same. The interface's coordinates are those of
// Screen::width() x Screen::height(), origin top-left, as ImGui has them.
#include <functional>
#include <memory>

struct ImFont;
struct SDL_Window;
union SDL_Event;

namespace crumple {

class Texture;

class UiLayer {
public:
    using Hook = std::function<void()>;
    // Returns an id for RemoveHook. Hooks outlive engine resets; remove them when done.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);
    // The loaded font baked nearest at or above `pixelSize` (sizes between are scaled).
    static ImFont* Font(float pixelSize);
    static bool IsOpen();
    // The handle (an ImTextureID) under which the draw lists show `texture`, or null when
    // nothing can draw pictures (headless). The renderer that can sets the resolver while it
    // lives; the handle is good for the current interface frame.
    using TextureResolver = std::function<void*(const std::shared_ptr<Texture>&)>;
    static void SetTextureResolver(TextureResolver resolver);
    static void* TextureId(const std::shared_ptr<Texture>& texture);

    // For the graphics session: with a window and GL context, or headless (nullptrs).
    static void Open(SDL_Window* window, void* glContext);
    static void Close();
    static void ProcessEvent(const SDL_Event& event);
    // One interface frame; draws it into the bound framebuffer when there is a window.
    static void RunFrame(float deltaSeconds);
};

}  // namespace crumple
