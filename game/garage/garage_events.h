#pragma once
// What the garage's windows tell the panels that show the displayed car (the car stats panel
// and the upgrade panel): a panel adds its handler when it comes and removes it by its handle
// when it goes; with nobody listening a report is dropped.
#include "platform/listeners.h"

namespace crumple {

class CarStats;

struct GarageEvents {
    // CarStatsPanel.UpdateCarStats(): the displayed car changed or was unlocked.
    static inline Listeners<CarStats&> CarStatsChanged;
    // UpgradePanel.SetActivePaint(canBePainted): the upgrade panel opened for this car.
    static inline Listeners<CarStats&> UpgradePanelOpened;
    // Back from the wheels (2) or paint (10) window to the upgrade panel: the panel resets its
    // sub-panels; the wheels' settings are saved and the paint owned is shown again.
    static inline Listeners<CarStats&, int> UpgradeWindowClosed;

    static void Clear() {
        CarStatsChanged.Clear();
        UpgradePanelOpened.Clear();
        UpgradeWindowClosed.Clear();
    }
};

}  // namespace crumple
