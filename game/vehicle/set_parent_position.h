#pragma once
// Moves an object's placement up to its parent when the scene starts: the parent takes the
// object's local position and rotation, the object goes to the parent's origin.
#include "platform/engine.h"

namespace crumple {

class SetParentPosition : public Component {
public:
    void Start() override;
};

}  // namespace crumple
