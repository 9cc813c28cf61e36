#pragma once
// The free ride's start panel: it waits on the map with the player's progress (free-ride trials
// with a star, coins collected here) until the player sets off. Until then the play screen's
// elements are hidden and the car's engine is off; online it shows the room's panel instead.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class StartFreemodePanel : public Component {
public:
    static void Describe(ComponentClass<StartFreemodePanel>& c);
    static inline StartFreemodePanel* Instance = nullptr;

    Ref<Text> TrialsCompletedText, TotalTrialsText, CurrentCoinsCollectedText, TotalCoinsText;
    Ref<GameObject> freemodePanel, multiplayerPanel;

    // Its button: the car's engine starts and the play screen shows.
    void StartFreemode();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }

    void Start() override;
};

}  // namespace crumple
