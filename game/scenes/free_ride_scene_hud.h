#pragma once
// The free ride's play screen, one canvas "PlayCanvas": the on-screen controls, the car
// panel and buttons (car_hud.h), the speed readout, the top bar, the stunt display, the race
// clock, and the pause, exit-confirmation and game-over panels. Returns the speed readout.
#include "platform/ui.h"

namespace crumple {

Text* BuildPlayScreen();

// The screen's panels (free_ride_scene_panels.cpp).
void BuildPausePanel(GameObject& canvas);
void BuildExitConfirmPanel(GameObject& canvas);
void BuildGameOverPanel(GameObject& canvas);

}  // namespace crumple
