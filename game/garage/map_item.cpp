/*
 * Fills a map button with the coins and records stored for its map, and starts that map when
 * pressed. MapName is both the key for the stored values and the scene to load. MapPosition
 * chooses between two starts: a free derby, handed to DerbyStart, or a plain scene load with fuel
 * and session flags prepared first. Either start is followed by a request for an interstitial.
 */
#include "game/garage/map_item.h"

#include <cmath>

#include "game/garage/map_start.h"
#include "game/modes/derby_start.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/services/audio_manager.h"
#include "game/services/interstitial_timer.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "platform/services.h"

namespace crumple {
namespace {

using P = SessionData::LastMapChoosePosition;

// Rounds to the nearest whole number, halves away from zero, so 12.5 gives "13" and 12.4 gives
// "12".
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }

}  // namespace

// Static, so a record can be read without a button; a map with no stored jump gives 0.
float OpenMapItem::BestJumpDistance(const std::string& map) {
    return PrefsStore::GetFloat(Format(GameConstants::BestJumpDistanceOnMap, map), 0);
}

float OpenMapItem::BestLaunchSpeed(const std::string& map) {
    return PrefsStore::GetFloat(Format(GameConstants::BestLaunchSpeedOnMap, map), 0);
}

void OpenMapItem::Awake() {
    if (CurrentCoinsCollectedText) CurrentCoinsCollectedText->text = std::to_string(GameData::GetCoinsCollectedOnMap(MapName));
    if (TotalCoinsText) TotalCoinsText->text = "/" + std::to_string(GameData::GetTotalCoinsOnMap(MapName));
    if (bestJumpDistanceText) bestJumpDistanceText->text = Whole(BestJumpDistance(MapName)) + " M";
    if (bestLaunchSpeedText) bestLaunchSpeedText->text = Whole(BestLaunchSpeed(MapName)) + " " + Services::localization().Get("hud_kmh");
}

void OpenMapItem::LoadMap() {
    SessionData* session = SessionData::Instance;
    // Without a session nothing happens at all: no load and no interstitial.
    if (!session) return;
    if (MapPosition == P::Derby) {
        // This branch does not go through LoadPlayScene, which stops the music for the other one,
        // so it has to be stopped here.
        AudioManager::StopMusic();
        DerbyStart::FreeDerby(MapName);  // the tank, the flags and the arena
    } else {
        GameData::setFuel(9);
        // Both flags are cleared before the load so that the map does not start as a mission or a
        // derby trial.
        session->StartMission = false;
        session->IsStartDerbyTrial = false;
        session->LastMap = MapPosition;
        LoadPlayScene(MapName);
    }
    InterstitialTimer::ShowInterstitialIfReady("[OpenMapItem].LoadMap()");
}

void OpenMapItem::Describe(ComponentClass<OpenMapItem>& c) {
    // These names tie the text form of MapPosition to the enum, so a new position that buttons
    // should use needs an entry here too.
    c.Field("MapName", &OpenMapItem::MapName)
        .Enum("MapPosition", &OpenMapItem::MapPosition,
              {{"Garage", P::Garage},
               {"MainPage", P::MainPage},
               {"Trials_CrashArena", P::Trials_CrashArena},
               {"Trials_Derby", P::Trials_Derby},
               {"CrashArenas", P::CrashArenas},
               {"Derby", P::Derby},
               {"Trials_FREEMODE_INDUSTRIAL", P::Trials_FREEMODE_INDUSTRIAL},
               {"Trials_City", P::Trials_City},
               {"Trials_CRASHARENA1", P::Trials_CRASHARENA1}})
        .Field("CurrentCoinsCollectedText", &OpenMapItem::CurrentCoinsCollectedText)
        .Field("TotalCoinsText", &OpenMapItem::TotalCoinsText)
        .Field("bestJumpDistanceText", &OpenMapItem::bestJumpDistanceText)
        .Field("bestLaunchSpeedText", &OpenMapItem::bestLaunchSpeedText)
        .Operation("LoadMap", &OpenMapItem::LoadMap);
}

}  // namespace crumple
