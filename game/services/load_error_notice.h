#pragma once
// The garage's notice of a map that could not be loaded: the scene loader keeps what went
// wrong with the last map it refused, and the notice shows it over the garage until the
// player closes it (the fault itself is in the log too).
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class LoadErrorNotice : public Component {
public:
    static void Describe(ComponentClass<LoadErrorNotice>& c);

    // Scene-configured.
    Ref<GameObject> panel;  // shown while there is something to tell
    Ref<Text> title;        // "The map ... could not be loaded"
    Ref<Text> details;      // the first fault, naming file, object, component and field

    void Start() override;
    // Hides the notice and forgets the fault.
    void Close();
};

}  // namespace crumple
