/*
 * Runs one Dear ImGui context, kept with its window, hooks and texture resolver in a single
 * process-wide state. Open creates the context over a shared font atlas, RunFrame calls the hooks
 * between ImGui's NewFrame and Render, and Close destroys the context. Hooks and resolver are
 * independent of that cycle and survive a Close. Without a window the backends are never started,
 * and RunFrame supplies the display size and time step itself.
 */
#include "runtime/render/ui_layer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/render/screen.h"

namespace crumple {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Baked sizes: small for body text, large for titles and big numbers.
constexpr float kBakeSizes[] = {20.0f, 40.0f};

// Latin with its supplements (west European and Turkish letters), punctuation and currency
// signs, Cyrillic with its supplements.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2100, 0x214F,
    0x0400, 0x052F, 0x2DE0, 0x2DFF, 0xA640, 0xA69F, 0,
};

struct UiState {
    ImGuiContext* context = nullptr;
    SDL_Window* window = nullptr;
    std::vector<std::pair<int, UiLayer::Hook>> hooks;
    int nextHookId = 1;
    UiLayer::TextureResolver textures;
};

UiState& State() {
    // Created on first use, so a hook can be added before Open and even during static
    // initialisation.
    static UiState state;
    return state;
}

struct AtlasDeleter {
    // The atlas comes from IM_NEW, so it has to go back through ImGui's allocator, not plain
    // delete.
    void operator()(ImFontAtlas* atlas) const { IM_DELETE(atlas); }
};

// Built once a process: fonts do not change, and building them is the slow part of opening.
ImFontAtlas* SharedAtlas() {
    static std::unique_ptr<ImFontAtlas, AtlasDeleter> atlas;
    if (atlas) return atlas.get();
    atlas.reset(IM_NEW(ImFontAtlas)());
    bool haveFile = std::filesystem::exists(kFontPath);
    if (!haveFile) {
        Log::Error(std::string("interface font ") + kFontPath +
                   " is missing (package fonts-dejavu-core); using the built-in font, without Cyrillic");
    }
    // The sizes must stay in ascending order, because Font returns the first font that is large
    // enough.
    for (float size : kBakeSizes) {
        ImFontConfig config;
        config.OversampleH = size < 30 ? 2 : 1;
        config.OversampleV = 1;
        config.SizePixels = size;
        if (haveFile) {
            atlas->AddFontFromFileTTF(kFontPath, size, &config, kGlyphRanges);
        } else {
            atlas->AddFontDefault(&config);
        }
    }
    atlas->Build();
    return atlas.get();
}

}  // namespace

int UiLayer::AddHook(Hook hook) {
    // Ids count up from 1 and are not given out again after a removal.
    int id = State().nextHookId++;
    State().hooks.emplace_back(id, std::move(hook));
    return id;
}

void UiLayer::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const auto& entry) { return entry.first == id; });
}

ImFont* UiLayer::Font(float pixelSize) {
    ImFontAtlas* atlas = SharedAtlas();
    for (ImFont* font : atlas->Fonts) {
        if (font->FontSize >= pixelSize) return font;
    }
    // Nothing is large enough, so the largest is scaled up: 18 gives the 20 font, 24 gives the 40
    // font, and so does 60.
    return atlas->Fonts.back();
}

bool UiLayer::IsOpen() { return State().context != nullptr; }

void UiLayer::SetTextureResolver(TextureResolver resolver) { State().textures = std::move(resolver); }

void* UiLayer::TextureId(const std::shared_ptr<Texture>& texture) {
    return texture && State().textures ? State().textures(texture) : nullptr;
}

void UiLayer::Open(SDL_Window* window, void* glContext) {
    // Opening twice replaces the earlier context instead of leaking it.
    Close();
    UiState& s = State();
    // A context given an atlas does not own it, so DestroyContext leaves the fonts for the next
    // Open.
    s.context = ImGui::CreateContext(SharedAtlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working folder
    io.LogFilename = nullptr;
    io.FontDefault = Font(kBakeSizes[0]);
    ImGui::StyleColorsDark();
    s.window = window;
    if (window) {
        ImGui_ImplSDL2_InitForOpenGL(window, glContext);
        ImGui_ImplOpenGL3_Init("#version 330 core");
    }
}

void UiLayer::Close() {
    UiState& s = State();
    if (!s.context) return;
    // The backends use the context, so they shut down before it is destroyed, and only if a window
    // had started them.
    if (s.window) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(s.context);
    s.context = nullptr;
    s.window = nullptr;
}

void UiLayer::ProcessEvent(const SDL_Event& event) {
    if (State().context && State().window) ImGui_ImplSDL2_ProcessEvent(&event);
}

void UiLayer::RunFrame(float deltaSeconds) {
    UiState& s = State();
    if (!s.context) return;
    ImGuiIO& io = ImGui::GetIO();
    if (s.window) {
        // The backends go first: they supply the window's size and the elapsed time that NewFrame
        // needs.
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // ImGui expects time to advance, so a zero step is raised to 0.0001 seconds.
        io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    }
    ImGui::NewFrame();
    auto hooks = s.hooks;  // a hook may add or remove hooks
    // Since this walks the copy, a hook removed during the frame still runs in it, and one added
    // during the frame waits for the next.
    for (auto& [id, hook] : hooks) hook();
    ImGui::Render();
    if (s.window) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace crumple
