#pragma once
// The common end of every start from the selection chain: the menu music stops (the map's
// car holder starts the game music) and the scene loads behind the loading panel.
#include <string>

namespace crumple {

void LoadPlayScene(const std::string& scene, bool withLoadShowAnim = true);

}  // namespace crumple
