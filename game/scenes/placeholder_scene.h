#pragma once
#include <string>

#include "platform/engine.h"

namespace crumple {

// A map by name: the four free-ride maps get the free-ride scene; a map whose content has
// not been made yet (the derby arenas) gets a canvas that names it.
void BuildPlaceholderScene(const std::string& name, ScenePlan& plan);

}  // namespace crumple
