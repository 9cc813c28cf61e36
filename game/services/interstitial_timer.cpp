/*
 * Counts unscaled seconds and lets an interstitial through once enough have passed.
 */
#include "game/services/interstitial_timer.h"

#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"

namespace crumple {

void InterstitialTimer::Update() { time += Time::unscaledDeltaTime(); }

void InterstitialTimer::ShowInterstitialIfReady(const std::string& adPlace) {
    if (!IsTimerReady()) return;
    AdController::ShowInterstitial(adPlace);
    ResetTimer();
}

bool InterstitialTimer::IsTimerReady() {
    // Without the timer or the session data the answer is no, so no ad is requested. Reaching the
    // limit exactly counts as ready.
    return Instance && SessionData::Instance && Instance->time >= SessionData::Instance->InterstitialTimer;
}

void InterstitialTimer::ResetTimer() {
    if (Instance) Instance->time = 0;
}

}  // namespace crumple
