#pragma once
// Starts the engine of the car controller on its object when the scene starts (or, added
// later, on its first activation). Start panels add it when the player presses start.
#include "platform/engine.h"

namespace crumple {

class RunEngineAtAwake : public Component {
public:
    void Start() override;
};

}  // namespace crumple
