#pragma once
// A derby-trial button of the derby series window (TrialId 0-based, shown one higher): its
// stars, its lock and its start on the trial record's arena.
#include "game/garage/trial_button.h"

namespace crumple {

class DerbyTrialItem : public TrialButton {
public:
    static void Describe(ComponentClass<DerbyTrialItem>& c);

    DerbyTrialItem() { TrialId = 0; }
    // Its button: without fuel the out-of-fuel popup; otherwise a unit of fuel, the derby
    // flags and the arena of trial TrialId.
    void StartMission();

    int StarsCount() const override;
    int ShownNumber() const override { return TrialId + 1; }
    // Three stars of the series for each trial before it: the second needs 3, the thirtieth 87.
    int RequiredStars() const override { return 3 * TrialId; }
};

}  // namespace crumple
