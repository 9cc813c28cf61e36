#pragma once
// Small helpers the scene builders use to put widgets on objects.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

Image* AddImage(GameObject& go, Color color);
Text* AddLabel(GameObject& go, std::string text, float size = 24);
Button* AddButton(GameObject& go, std::string label, std::function<void()> onClick);

}  // namespace crumple
