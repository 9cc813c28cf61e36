#pragma once
// Rations interstitials by time: gameplay asks for one through ShowInterstitialIfReady, which
// shows one only when SessionData::InterstitialTimer seconds of real time have passed since the
// last interstitial, completed rewarded video or return-to-app ad. Lives for the whole run
// beside the AdController.
#include <string>

#include "platform/engine.h"

namespace crumple {

class InterstitialTimer : public Component {
public:
    static inline InterstitialTimer* Instance = nullptr;

    float time = 0;  // unscaled seconds: pause and slow motion do not stop it

    void Awake() override { DontDestroyOnLoad(&gameObject()); }
    void Start() override { time = 0; }
    void Update() override;

    // The only way gameplay asks for an interstitial. Asked for in time, it resets the timer
    // whether or not the service had one ready.
    static void ShowInterstitialIfReady(const std::string& adPlace);
    static bool IsTimerReady();
    static void ResetTimer();
};

}  // namespace crumple
