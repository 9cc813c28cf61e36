#pragma once
// The one door to the analytics service: every game event goes out through here.
#include <cstdint>
#include <string>

namespace crumple {

class Anaytics {
public:
    // Switches the service to debug logging, starts the remote-settings fetch and connects
    // the attribution service, now and on every return to the window.
    static void Init();
    static void ConnectAttribution();

    static void SceneLoaded(const std::string& _sceneName);
    static void FirstSuccessfulNotGarageLoad(const std::string& _sceneName);
    static void FirstSuccessfulGarageLoad();
    static void ConsentAgreed();
    static void ShowAd(const std::string& _adType, std::int64_t _adCount, const std::string& _adPlace,
                       const std::string& _adNetwork, double _adECPM, std::int64_t _adDepth);
    static void TrialCompleted(const std::string& _sceneName, std::int64_t _trialId,
                               const std::string& _carName, std::int64_t _trialStars);
    static void QuestCompleted(std::int64_t _questId);
    static void CarUnlocked(const std::string& _carName, const std::string& _unlockMethod);
    static void FirstCarBuySuccess(const std::string& _carName);
    static void PreTutorStepFinished(std::int64_t _step);
    static void TutorStepFinished(std::int64_t _step);
    static void CrossPromoShown(bool _clicked);
};

}  // namespace crumple
