#pragma once
// The player profile, a run-long singleton. This holds what start-up needs: the consent and
// pre-tutorial flags, graphics quality, the network check and the cloud start-up flag.
// Money, experience, cars and the saved record join it with the profile work.
#include <string>

#include "platform/engine.h"

namespace crumple {

class GameData : public Component {
public:
    static inline GameData* Instance = nullptr;

    // True once cloud start-up has finished, successfully or not.
    bool _cloudInitComplete = false;

    void Awake() override;
    // Loads the profile and starts cloud sign-in and sync.
    void Init();

    static bool ConsentAsked();
    static void setConsentAsked(bool value);
    static bool AgeConsentAsked();
    static void setAgeConsentAsked(bool value);

    static bool IsPreTutorialStarted();
    static void setIsPreTutorialStarted(bool value);
    static int PreTutorialStep();
    static void setPreTutorialStep(int step);  // reports the step to analytics, then stores it
    static bool IsPreTutorialCompleted();

    // 0, 1 or 2; the default depends on the device's memory.
    static int GraphicQuality();
    static void setGraphicQuality(int quality);

    static bool CheckInternetAvailability();
};

}  // namespace crumple
