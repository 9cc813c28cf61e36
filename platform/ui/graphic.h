#pragma once
// The base of widgets that draw: a colour and whether the pointer can hit it.
#include "platform/engine.h"

namespace crumple {

class Graphic : public Component {
public:
    Color color = Color::white();
    // A raycast target takes pointer events (for itself and, by bubbling, its parents).
    bool raycastTarget = true;
};

}  // namespace crumple
