#pragma once
// "Return to the garage?" Yes during a trial (or before the pre-tutorial is done) goes
// straight to the garage; yes in a free ride or a derby ends the play in the game-over panel
// with what it earned. It starts hidden.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ExitConfirmPanel : public Component {
public:
    static void Describe(ComponentClass<ExitConfirmPanel>& c);
    static inline ExitConfirmPanel* Instance = nullptr;

    Ref<Text> Title;

    void Awake() override;
    void Show();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }
    // Its yes and no buttons.
    void ConfirmExit(bool confirm);

private:
    static bool TrialRunning();
};

}  // namespace crumple
