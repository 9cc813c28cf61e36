#pragma once
// A mission-trial entry: which trial of which map series it starts. The garage's trial
// buttons show it; the start-up uses the first one of "PreTutorialTrials".
#include <optional>
#include <string>
#include <string_view>

namespace crumple {

class NEWFREEMODETrialItem {
public:
    enum class TrialMap : int { FREEMODE_INDUSTRIAL = 0, City = 1, CRASHARENA1 = 2, NEWFREEMODE = 3, Derby = 4 };

    int TrialId = 1;  // 1-based
    TrialMap CurrentTrialMap = TrialMap::NEWFREEMODE;

    // Stores the fuel and session flags of a trial start and loads the series' map.
    void StartMission() const;

    // The scene of a trial series; none for the derby series.
    static std::optional<std::string> SceneOf(TrialMap map);
    static std::optional<TrialMap> ParseTrialMap(std::string_view name);
    // Starts the first trial record of a catalogue folder; logs and returns false without one.
    static bool StartFirstOf(std::string_view folder);
};

}  // namespace crumple
