#pragma once
// A trigger volume along the ramp that switches the arena's extra down force on (it keeps the
// car on the curve of the in-run) or, with ExitTrigger, off again before the lip.
#include "platform/engine.h"

namespace crumple {

class DownForceSwitcher : public Component {
public:
    static void Describe(ComponentClass<DownForceSwitcher>& c);
    bool ExitTrigger = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
