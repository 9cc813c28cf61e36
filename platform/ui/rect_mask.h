#pragma once
#include "platform/engine.h"

namespace crumple {

// Clips its object's children to its rectangle, for drawing and for the pointer.
class RectMask : public Component {};

}  // namespace crumple
