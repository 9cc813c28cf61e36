/*
 * Holds the fixed table of trial series and turns their stored stars into sums and a percent. Of
 * finds a series' row, ProgressOf reads the stars of each trial in it, and PercentText formats the
 * sum.
 */
#include "game/garage/series.h"

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"

namespace crumple {
namespace {

using P = SessionData::LastMapChoosePosition;
using K = GameConstants;

// In the order of TrialMap.
constexpr TrialSeries kSeries[5] = {
    {TrialMap::FREEMODE_INDUSTRIAL, P::Trials_FREEMODE_INDUSTRIAL, K::FREEMODE_INDUSTRIALTrialsCount, 1},
    {TrialMap::City, P::Trials_City, K::CityTrialsCount, 1},
    {TrialMap::CRASHARENA1, P::Trials_CRASHARENA1, K::CRASHARENA1TrialsCount, 1},
    {TrialMap::NEWFREEMODE, P::Trials_CrashArena, K::NEWFREEMODETrialsCount, 1},
    {TrialMap::Derby, P::Trials_Derby, K::DerbyTrialsCount, 0},
};

}  // namespace

// The enum value is the row index, so the table must keep the enum's order and the map must be one
// of its five rows.
const TrialSeries& TrialSeries::Of(TrialMap map) { return kSeries[static_cast<int>(map)]; }

const TrialSeries (&TrialSeries::All())[5] { return kSeries; }

SeriesProgress ProgressOf(const TrialSeries& series) {
    SeriesProgress p;
    for (int id = series.firstId; id < series.firstId + series.count; ++id) {
        int stars = GameData::GetTrialStarsCount(series.position, id);
        if (stars > 0) ++p.completed;
        p.stars += stars;
    }
    return p;
}

// Multiplying first keeps the integer division useful: 7 stars in 10 trials give 700 / 30, shown
// as "23%".
std::string PercentText(int stars, int count) {
    int most = count * 3;
    return std::to_string(most > 0 ? stars * 100 / most : 0) + "%";
}

}  // namespace crumple
