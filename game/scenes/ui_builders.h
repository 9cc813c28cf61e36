#pragma once
// Small helpers the scene builders use to put widgets on objects.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

// The text of a word id in the player's language.
std::string Word(const char* id);

// Makes the object the root of a canvas (drawn above canvases of a lower sorting order).
Canvas* AddCanvas(GameObject& go, int sortingOrder = 0);
// A fixed size at a point of the parent: anchor and pivot at that point, offset from it.
RectTransform* PlaceRect(GameObject& go, Vector2 anchor, Vector2 offset, Vector2 size);
// Fills the parent, less an inset on every side.
RectTransform* StretchRect(GameObject& go, float inset = 0);

Image* AddImage(GameObject& go, Color color);
Text* AddLabel(GameObject& go, std::string text, float size = 24);
// An orange button with a centred dark label on a child object named "Label". Without an
// onClick it has no listener yet (for components that wire up the button themselves).
Button* AddButton(GameObject& go, std::string label, std::function<void()> onClick = {});

// Whole widgets on a new child object of the given name.
// A dark rounded panel of the given size at the centre of its parent.
GameObject* BuildPanel(GameObject& parent, const char* name, Vector2 size);
GameObject* BuildButton(GameObject& parent, const char* name, const std::string& label, Vector2 anchor, Vector2 offset,
                        Vector2 size, std::function<void()> onClick = {});
Text* BuildText(GameObject& parent, const char* name, const std::string& text, Vector2 anchor, Vector2 offset,
                Vector2 size, float fontSize);

}  // namespace crumple
