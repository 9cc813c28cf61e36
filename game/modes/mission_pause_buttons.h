#pragma once
// The pause panel's trial row: the exit-trial button (leaves the run, the map stays in free
// ride) and the ghost button (hides or shows the best run's ghost). The row shows only while
// a trial is prepared or racing; the panel then grows to hold it.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MissionPauseButtons : public Component {
public:
    static void Describe(ComponentClass<MissionPauseButtons>& c);

    Ref<GameObject> row;        // the buttons' row, hidden outside a trial
    Ref<Text> ghostLabel;       // "Ghost: on" / "Ghost: off"
    float plainHeight = 380;    // the panel's height outside a trial
    float trialHeight = 430;    // and with the row

    void OnEnable() override;

    // Buttons.
    void ExitTrial();
    void ToggleGhost();

private:
    void Refresh();
};

}  // namespace crumple
