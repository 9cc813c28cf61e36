#pragma once
// Drawing the widgets through Dear ImGui's draw lists, inside the renderer's interface pass
// (between ImGui::NewFrame and ImGui::Render). The canvases go on the background list, so
// ImGui windows (the help overlay, tools) stay above them.
namespace crumple {

class UiDraw {
public:
    // Lays out and draws every active canvas for the current ImGui frame.
    static void DrawCanvases();
};

}  // namespace crumple
