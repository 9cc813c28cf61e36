/*
 * Hides the ad banner on waking unless the session setting and the finished pre-tutorial both
 * allow it.
 */
#include "game/services/ad_banner_in_play.h"

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/ad_controller.h"

namespace crumple {

void AdBannerInPlay::Awake() {
    // With no SessionData the answer is no, and the banner is hidden.
    bool keep = SessionData::Instance && SessionData::Instance->ShowBannerInPlayMode && GameData::IsPreTutorialCompleted();
    if (!keep) AdController::HideBanner();
}

}  // namespace crumple
