/*
 * Fills a series tile on waking from the same table row and star sums as the series window, so
 * equal stored stars give equal figures in both.
 */
#include "game/garage/series_tile.h"

#include <string>

#include "platform/engine/component_class.h"

namespace crumple {

void InfoChooseSeriesTrials::Awake() {
    const TrialSeries& series = TrialSeries::Of(TrialMap);
    SeriesProgress progress = ProgressOf(series);
    // Kept as plain numbers beside the texts; nothing here refreshes either after Awake.
    trialsCompleted = progress.completed;
    trialsStarts = progress.stars;
    // The percent counts stars, not finished trials: 10 trials with one star each are all
    // completed, yet show "33%".
    if (trialsCompletedPercentText) trialsCompletedPercentText->text = PercentText(progress.stars, series.count);
    if (currentStarsCount) currentStarsCount->text = std::to_string(progress.stars);
    if (totalStarsCount) totalStarsCount->text = "/" + std::to_string(series.count * 3);
    if (currentTrialsCount) currentTrialsCount->text = std::to_string(progress.completed);
    if (totalTrialsCount) totalTrialsCount->text = "/" + std::to_string(series.count);
}

void InfoChooseSeriesTrials::Describe(ComponentClass<InfoChooseSeriesTrials>& c) {
    // The two counters are left out because Awake works them out from the stored stars.
    c.Field("trialsCompletedPercentText", &InfoChooseSeriesTrials::trialsCompletedPercentText)
        .Field("currentStarsCount", &InfoChooseSeriesTrials::currentStarsCount)
        .Field("totalStarsCount", &InfoChooseSeriesTrials::totalStarsCount)
        .Field("currentTrialsCount", &InfoChooseSeriesTrials::currentTrialsCount)
        .Field("totalTrialsCount", &InfoChooseSeriesTrials::totalTrialsCount)
        .Enum("TrialMap", &InfoChooseSeriesTrials::TrialMap, kTrialMapNames);
}

}  // namespace crumple
