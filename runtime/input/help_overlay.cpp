#include "runtime/input/help_overlay.h"

#include <imgui.h>

#include "platform/input.h"
#include "runtime/input/controls_help.h"
#include "runtime/render/ui_layer.h"

namespace crumple {
namespace {

bool gVisible = false;
bool gInstalled = false;

void Draw() {
    if (Input::GetKeyDown(Key::F1)) gVisible = !gVisible;
    if (!gVisible) return;
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Controls (F1 closes)", &gVisible, ImGuiWindowFlags_AlwaysAutoResize)) {
        if (ImGui::BeginTable("controls", 4, ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg)) {
            for (const char* head : {"", "Keyboard", "Gamepad", "Touch / mouse"}) ImGui::TableSetupColumn(head);
            ImGui::TableHeadersRow();
            for (const ControlHelp& c : kControlsHelp) {
                ImGui::TableNextRow();
                for (const char* cell : {c.action, c.keyboard, c.gamepad, c.touch}) {
                    ImGui::TableNextColumn();
                    ImGui::TextUnformatted(cell);
                }
            }
            ImGui::EndTable();
        }
    }
    ImGui::End();
}

}  // namespace

void HelpOverlay::Install() {
    if (gInstalled) return;
    gInstalled = true;
    UiLayer::AddHook(Draw);
}

bool HelpOverlay::visible() { return gVisible; }

}  // namespace crumple
