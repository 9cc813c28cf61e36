/*
 * Draws the controls window from a hook in the interface pass. The hook runs each time, even while
 * the window is hidden, because it also watches for the key that opens it. The window shows two
 * tables: the fixed help text for all devices, then the driving bindings as they are set now.
 */
#include "runtime/input/help_overlay.h"

#include <imgui.h>

#include <string>

#include "platform/input.h"
#include "platform/input/bindings.h"
#include "runtime/input/controls_help.h"
#include "runtime/render/ui_layer.h"

namespace crumple {
namespace {

bool gVisible = false;
// Guards against a second hook, with which one press of F1 would toggle the window twice and seem
// to do nothing.
bool gInstalled = false;

// "W / Up": the names of what is bound, empty slots left out.
template <typename Slots, typename Name>
std::string Joined(const Slots& slots, Name name) {
    std::string out;
    for (const auto& slot : slots) {
        std::string n = name(slot);
        // Relies on "None" being the name of an unbound slot. With the first slot empty and N in
        // the second the result is "N", and with both empty "-".
        if (n == "None") continue;
        out += (out.empty() ? "" : " / ") + n;
    }
    return out.empty() ? "-" : out;
}

// The driving controls as the player has them now (the controls page rebinds them).
void DrawBindings() {
    // EndTable may only be called when BeginTable returned true, hence the early return.
    if (!ImGui::BeginTable("bindings", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg)) return;
    for (const char* head : {"Driving, as set", "Keyboard", "Gamepad"}) ImGui::TableSetupColumn(head);
    ImGui::TableHeadersRow();
    for (int i = 0; i < kDriveActionCount; ++i) {
        // Read anew on each draw, so a rebinding shows at once.
        ActionBinding b = InputBindings::Get(static_cast<DriveAction>(i));
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(InputBindings::ActionName(static_cast<DriveAction>(i)));
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(Joined(b.keys, InputBindings::KeyName).c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(Joined(b.pads, InputBindings::PadName).c_str());
    }
    ImGui::EndTable();
}

void Draw() {
    // Must come before the visibility test, or F1 could close the window but not open it.
    if (Input::GetKeyDown(Key::F1)) gVisible = !gVisible;
    if (!gVisible) return;
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    // Passing gVisible gives the window a close button that clears the same flag F1 toggles.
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
        DrawBindings();
    }
    // ImGui wants End after each Begin, even when Begin returned false for a collapsed window.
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
