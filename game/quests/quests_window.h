#pragma once
// The garage's quest window: it hands its parts (the row list, the blocker behind it, the
// reroll button) to the run-long quest manager while it lives, which fills the list with a
// row for the free money and one for each current quest.
#include "platform/engine.h"

namespace crumple {

class QuestsWindow : public Component {
public:
    static void Describe(ComponentClass<QuestsWindow>& c);

    // Scene-configured.
    Ref<GameObject> content;
    Ref<GameObject> clickBlocker;
    Ref<GameObject> refreshButton;

    void Start() override;

    void Close();
    // The reroll button: the manager's rewarded new set.
    void RefreshQuests();
};

}  // namespace crumple
