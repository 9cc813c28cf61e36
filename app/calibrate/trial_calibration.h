#pragma once
// crumple --calibrate-trials: drives every trial of the free-ride maps headless with the
// autopilot, once in the starting car without upgrades and once fully upgraded, and either
// writes the time limits that follow from those runs or checks the maps' limits against them:
// the plain car must finish within Mission_Time2, the upgraded one within Mission_Time3.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace crumple {

struct CalibrationOptions {
    std::string contentDir;            // the game's data/ folder (resolved by the caller)
    std::vector<std::string> maps;     // empty: the four free-ride maps
    int sample = 1;                    // every n-th trial of a map (trial 1 always)
    std::vector<int> trials;           // only these numbers (empty: all, or the sample)
    bool check = false;                // fail on a trial whose limits do not hold
    std::string write;                 // the limits file to update (tools/trials/limits.json)
};

// One drive of one trial.
struct TrialDrive {
    std::optional<float> time;         // the race clock at the finish; empty when not finished
    std::string failure;               // why not
};

// The limits a pair of drives gives: the plain car's time with a fifth and 2 s to spare for
// two stars, the upgraded car's with a tenth and 1 s for three (never above the two-star one).
struct TrialLimits {
    int time2 = 0, time3 = 0;
    static TrialLimits From(float plainTime, float upgradedTime);
};

// Runs the calibration and prints a line per trial and a summary to `out`; returns the exit
// code: 0 when every trial was finished (and, with `check`, within its limits), 1 otherwise.
int CalibrateTrials(const CalibrationOptions& options, std::ostream& out);

}  // namespace crumple
