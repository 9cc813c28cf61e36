#pragma once
// The free ride's play screen, one canvas "PlayCanvas": the on-screen controls, the car
// panel and buttons with the speedometer (car_hud.h), the top bar, the stunt display, the race
// clock, and the pause, exit-confirmation and game-over panels.
#include "platform/ui.h"

namespace crumple {

void BuildPlayScreen();

// The screen's panels (free_ride_scene_panels.cpp).
void BuildPausePanel(GameObject& canvas);
void BuildExitConfirmPanel(GameObject& canvas);
void BuildGameOverPanel(GameObject& canvas);

}  // namespace crumple
