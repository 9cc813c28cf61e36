#pragma once
// A series tile of the career maps window: how many of the series' trials are finished, its
// stars out of three a trial, and their percent.
#include "game/garage/series.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class InfoChooseSeriesTrials : public Component {
public:
    static void Describe(ComponentClass<InfoChooseSeriesTrials>& c);

    int trialsCompleted = 0;
    int trialsStarts = 0;  // the series' stars
    Ref<Text> trialsCompletedPercentText;
    Ref<Text> currentStarsCount;
    Ref<Text> totalStarsCount;
    Ref<Text> currentTrialsCount;
    Ref<Text> totalTrialsCount;
    crumple::TrialMap TrialMap = crumple::TrialMap::NEWFREEMODE;

    void Awake() override;
};

}  // namespace crumple
