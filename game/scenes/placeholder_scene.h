#pragma once
#include <string>

#include "platform/engine.h"

namespace crumple {

// A map whose content has not been made yet: a canvas that names it.
void BuildPlaceholderScene(const std::string& name, ScenePlan& plan);

}  // namespace crumple
