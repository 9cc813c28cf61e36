#pragma once
// Removes a spawned effect or popup AutoDestrTime seconds of game time after each enabling.
#include "platform/engine.h"

namespace crumple {

class SelfDestructionByTimer : public Component {
public:
    static void Describe(ComponentClass<SelfDestructionByTimer>& c);
    float AutoDestrTime = 5;  // seconds

    void OnEnable() override;

private:
    Routine DestroyLater();
};

}  // namespace crumple
