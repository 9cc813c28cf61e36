#pragma once
// A mission-trial button of a series window: which trial of which map it starts, with its
// stars and its lock (TrialButton). The start-up uses the same start for the first record of
// "PreTutorialTrials".
#include <optional>
#include <string>
#include <string_view>

#include "game/garage/trial_button.h"

namespace crumple {

class NEWFREEMODETrialItem : public TrialButton {
public:
    static void Describe(ComponentClass<NEWFREEMODETrialItem>& c);
    enum class TrialMap : int { FREEMODE_INDUSTRIAL = 0, City = 1, CRASHARENA1 = 2, NEWFREEMODE = 3, Derby = 4 };

    TrialMap CurrentTrialMap = TrialMap::NEWFREEMODE;  // TrialId is 1-based

    void SetTrialMap(TrialMap map) { CurrentTrialMap = map; }
    // Its button: stores the fuel and session flags of the trial and loads the series' map.
    void StartMission();
    static void StartMission(int trialId, TrialMap map, bool withLoadShowAnim = true);

    int StarsCount() const override;
    int ShownNumber() const override { return TrialId; }
    // Two stars of the series for each trial before it: trial 1 needs 0, trial 51 needs 100.
    int RequiredStars() const override { return 2 * TrialId - 2; }

    // The scene of a trial series; none for the derby series.
    static std::optional<std::string> SceneOf(TrialMap map);
    static std::optional<TrialMap> ParseTrialMap(std::string_view name);
    // Starts the first trial record of a catalogue folder; logs and returns false without one.
    static bool StartFirstOf(std::string_view folder);
};

}  // namespace crumple
