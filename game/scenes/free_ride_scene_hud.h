#pragma once
// The free ride's play screen, one canvas "PlayCanvas": the on-screen controls, the speed
// readout, the top bar, the stunt display, the race clock, and the pause, exit-confirmation
// and game-over panels. Returns the speed readout.
#include "platform/ui.h"

namespace crumple {

Text* BuildPlayScreen();

// Pieces shared by the screen's builders (free_ride_scene_panels.cpp).
GameObject* BuildPanel(GameObject& canvas, const char* name, Vector2 size);
GameObject* BuildButton(GameObject& parent, const char* name, const std::string& label, Vector2 anchor, Vector2 offset,
                        Vector2 size, std::function<void()> onClick);
Text* BuildText(GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 offset,
                Vector2 size, float fontSize);
void BuildPausePanel(GameObject& canvas);
void BuildExitConfirmPanel(GameObject& canvas);
void BuildGameOverPanel(GameObject& canvas);

}  // namespace crumple
