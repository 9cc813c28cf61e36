#pragma once
#include "platform/engine.h"

namespace crumple {

// The start-up scene: the loader with its panel and popups, and the run-long services.
void BuildLoadingScene(ScenePlan& plan);

}  // namespace crumple
