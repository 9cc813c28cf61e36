/*
 * Adds up the progress of five trial series and shows it as finished trials and stars, each
 * against its total. Awake reads each series once into its own pair of fields, sums the pairs and
 * writes the texts. Nothing here refreshes them later.
 */
#include "game/garage/mode_trials_info.h"

#include <string>

#include "game/garage/series.h"
#include "platform/engine/component_class.h"

namespace crumple {

void InfoTrialsMode::Awake() {
    // Writes through references, so each call below fills one pair of fields from one series'
    // progress.
    auto take = [](TrialMap map, int& completed, int& stars) {
        SeriesProgress p = ProgressOf(TrialSeries::Of(map));
        completed = p.completed;
        stars = p.stars;
    };
    // The NEWFREEMODE series goes into the CrashArena fields; CRASHARENA1 has its own pair.
    take(TrialMap::NEWFREEMODE, CrashArenaTrialsCompleted, CrashArenaTrialsStars);
    take(TrialMap::FREEMODE_INDUSTRIAL, FREEMODE_INDUSTRIALTrialsCompleted, FREEMODE_INDUSTRIALTrialsStars);
    take(TrialMap::CRASHARENA1, CRASHARENA1TrialsCompleted, CRASHARENA1TrialsStars);
    take(TrialMap::City, CityTrialsCompleted, CityTrialsStars);
    take(TrialMap::Derby, DerbyTrialsCompleted, DerbyTrialsStars);
    int completed = CrashArenaTrialsCompleted + FREEMODE_INDUSTRIALTrialsCompleted + CRASHARENA1TrialsCompleted +
                    CityTrialsCompleted + DerbyTrialsCompleted;
    int stars = CrashArenaTrialsStars + FREEMODE_INDUSTRIALTrialsStars + CRASHARENA1TrialsStars + CityTrialsStars +
                DerbyTrialsStars;
    int trials = 0;
    // The total runs over TrialSeries::All(), while the finished counts come from the five calls
    // above. A series added to All() raises the total at once but needs its own call and its own
    // terms in both sums to count as progress.
    for (const TrialSeries& s : TrialSeries::All()) trials += s.count;
    if (MainPageTrialsCompletedMainPageText) MainPageTrialsCompletedMainPageText->text = std::to_string(completed);
    if (MainPageTrialsTotalMainPageText) MainPageTrialsTotalMainPageText->text = "/" + std::to_string(trials);
    if (MainPageCurrentStarsCount) MainPageCurrentStarsCount->text = std::to_string(stars);
    // Counts three stars for each trial, so 40 trials show "/120".
    if (MainPageTotalStarsCount) MainPageTotalStarsCount->text = "/" + std::to_string(trials * 3);
}

void InfoTrialsMode::Describe(ComponentClass<InfoTrialsMode>& c) {
    c.Field("MainPageTrialsCompletedMainPageText", &InfoTrialsMode::MainPageTrialsCompletedMainPageText)
        .Field("MainPageTrialsTotalMainPageText", &InfoTrialsMode::MainPageTrialsTotalMainPageText)
        .Field("MainPageCurrentStarsCount", &InfoTrialsMode::MainPageCurrentStarsCount)
        .Field("MainPageTotalStarsCount", &InfoTrialsMode::MainPageTotalStarsCount);
}

}  // namespace crumple
