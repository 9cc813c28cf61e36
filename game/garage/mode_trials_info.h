#pragma once
// The trials button of the modes window: finished trials and stars over all five series.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class InfoTrialsMode : public Component {
public:
    static void Describe(ComponentClass<InfoTrialsMode>& c);

    int CrashArenaTrialsCompleted = 0, CrashArenaTrialsStars = 0;
    int FREEMODE_INDUSTRIALTrialsStars = 0, FREEMODE_INDUSTRIALTrialsCompleted = 0;
    int CRASHARENA1TrialsStars = 0, CRASHARENA1TrialsCompleted = 0;
    int CityTrialsStars = 0, CityTrialsCompleted = 0;
    int DerbyTrialsCompleted = 0, DerbyTrialsStars = 0;
    Ref<Text> MainPageTrialsCompletedMainPageText;
    Ref<Text> MainPageTrialsTotalMainPageText;
    Ref<Text> MainPageCurrentStarsCount;
    Ref<Text> MainPageTotalStarsCount;

    void Awake() override;
};

}  // namespace crumple
