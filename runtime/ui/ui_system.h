#pragma once
// The widget system's place in the frame: pointer events at the start of each frame (after
// the input state), drawing inside the renderer's interface pass.
#include <vector>

#include "platform/math.h"

namespace crumple {

struct UiNode;
class GameObject;

class UiSystem {
public:
    // Hooks the pointer events into the frame loop (again after an engine reset).
    static void Install();
    static void ProcessPointers();
    static GameObject* RaycastTop(const std::vector<UiNode>& nodes, Vector2 screenPixels);
    static void ResetEvents();
};

}  // namespace crumple
