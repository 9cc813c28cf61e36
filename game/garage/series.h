#pragma once
// The five trial series of the selection chain: which stars key, count and scene each one
// has, and the sums over a series that the buttons, tiles and windows show.
#include <initializer_list>
#include <string>
#include <utility>

#include "game/garage/newfreemode_trial_item.h"
#include "game/progression/session_data.h"

namespace crumple {

using TrialMap = NEWFREEMODETrialItem::TrialMap;

// The names scene files give a series by.
inline constexpr std::initializer_list<std::pair<const char*, TrialMap>> kTrialMapNames = {
    {"FREEMODE_INDUSTRIAL", TrialMap::FREEMODE_INDUSTRIAL},
    {"City", TrialMap::City},
    {"CRASHARENA1", TrialMap::CRASHARENA1},
    {"NEWFREEMODE", TrialMap::NEWFREEMODE},
    {"Derby", TrialMap::Derby}};

struct TrialSeries {
    TrialMap map;
    SessionData::LastMapChoosePosition position;  // its stars and the garage's way back to it
    int count;                                    // trials in the series
    int firstId;                                  // 1 for mission trials, 0 for derby trials

    static const TrialSeries& Of(TrialMap map);
    static const TrialSeries (&All())[5];
};

struct SeriesProgress {
    int completed = 0;  // trials with at least one star
    int stars = 0;
};

SeriesProgress ProgressOf(const TrialSeries& series);
// "stars × 100 / (count × 3)" in whole percent, rounded down, then "%"; "0%" for an empty series.
std::string PercentText(int stars, int count);

}  // namespace crumple
