/*
 * Reads a derby trial's star count and starts the trial; the fuel test comes before anything else,
 * so an empty tank leaves the music, the session and the ad timer as they were.
 */
#include "game/garage/derby_trial_item.h"

#include "game/garage/garage_canvas.h"
#include "game/modes/derby_start.h"
#include "game/progression/game_data.h"
#include "game/services/audio_manager.h"
#include "game/services/interstitial_timer.h"

namespace crumple {

int DerbyTrialItem::StarsCount() const {
    return GameData::GetTrialStarsCount(SessionData::LastMapChoosePosition::Trials_Derby, TrialId);
}

void DerbyTrialItem::StartMission() {
    if (GameData::Fuel() <= 0) {
        // Without a canvas the press just ends, still with no start.
        if (GarageCanvas::Instance) GarageCanvas::Instance->OpenOutOfFuelPopup();
        return;
    }
    AudioManager::StopMusic();
    DerbyStart::Trial(TrialId);
    InterstitialTimer::ShowInterstitialIfReady("[DerbyTrialItem].StartMission()");
}

void DerbyTrialItem::Describe(ComponentClass<DerbyTrialItem>& c) {
    DescribeFace(c);
    c.Operation("StartMission", &DerbyTrialItem::StartMission);
}

}  // namespace crumple
