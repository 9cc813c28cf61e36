/*
 * Starts mission trials, either from a button with its own TrialId and map or from the first
 * record of a catalogue folder. Both routes meet in the static StartMission, which stores fuel and
 * session data before it asks for the scene, then requests an interstitial. SceneOf gives the
 * scene for a map and also serves ParseTrialMap as its table of names.
 */
#include "game/garage/newfreemode_trial_item.h"

#include "game/garage/map_start.h"
#include "game/garage/series.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/interstitial_timer.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {

std::optional<std::string> NEWFREEMODETrialItem::SceneOf(TrialMap map) {
    switch (map) {
        case TrialMap::FREEMODE_INDUSTRIAL: return "FREEMODE_INDUSTRIAL";
        case TrialMap::City: return "City";
        case TrialMap::CRASHARENA1: return "CRASHARENA1";
        case TrialMap::NEWFREEMODE: return "NEWFREEMODE";
        case TrialMap::Derby: return std::nullopt;
    }
    return std::nullopt;
}

// Compares the name with each scene name, case included, so the two directions cannot drift apart.
// Derby has no scene and is matched separately; any other name gives an empty result.
std::optional<NEWFREEMODETrialItem::TrialMap> NEWFREEMODETrialItem::ParseTrialMap(std::string_view name) {
    for (TrialMap m : {TrialMap::FREEMODE_INDUSTRIAL, TrialMap::City, TrialMap::CRASHARENA1,
                       TrialMap::NEWFREEMODE}) {
        if (SceneOf(m) == name) return m;
    }
    if (name == "Derby") return TrialMap::Derby;
    return std::nullopt;
}

void NEWFREEMODETrialItem::StartMission() { StartMission(TrialId, CurrentTrialMap); }

void NEWFREEMODETrialItem::StartMission(int trialId, TrialMap map, bool withLoadShowAnim) {
    PrefsStore::SetInt(GameConstants::PlayerFuel, 9);
    // The trial number and flags are stored before the load, so they are in place when the scene
    // starts.
    if (SessionData* session = SessionData::Instance) {
        session->StartMission = true;
        SessionData::Mission2Start = trialId;
        // The pre-tutorial's trial leaves the garage's way back alone.
        if (GameData::IsPreTutorialCompleted() && map != TrialMap::Derby) session->LastMap = TrialSeries::Of(map).position;
    }
    // Derby yields no scene here, so this call loads nothing for it.
    if (auto scene = SceneOf(map)) LoadPlayScene(*scene, withLoadShowAnim);
    InterstitialTimer::ShowInterstitialIfReady("[NEWFREEMODETrialItem].StartMission()");
}

int NEWFREEMODETrialItem::StarsCount() const {
    if (CurrentTrialMap == TrialMap::Derby) return 0;  // not a mission series
    // Stars are stored by series position and trial number, so the same TrialId in two series has
    // separate stars.
    return GameData::GetTrialStarsCount(TrialSeries::Of(CurrentTrialMap).position, TrialId);
}

bool NEWFREEMODETrialItem::StartFirstOf(std::string_view folder) {
    const auto& records = Assets::LoadAll(folder);
    if (records.empty()) {
        Log::Error("no trial under \"" + std::string(folder) + "\"");
        return false;
    }
    const Record& r = records.front();
    int trialId = r.Int("TrialId");
    // A record without a map falls back to NEWFREEMODE, but a map name that is present and unknown
    // throws, so a typing error in the data is not taken for the default.
    std::string map = r.String("CurrentTrialMap", "NEWFREEMODE");
    auto parsed = ParseTrialMap(map);
    if (!parsed) throw AssetError(r.where() + ": field \"CurrentTrialMap\": unknown map \"" + map + "\"");
    StartMission(trialId, *parsed, false);  // the loading panel is up already
    return true;
}

void NEWFREEMODETrialItem::Describe(ComponentClass<NEWFREEMODETrialItem>& c) {
    DescribeFace(c);
    // The cast picks the overload without arguments, since the name StartMission alone is
    // ambiguous.
    c.Enum("CurrentTrialMap", &NEWFREEMODETrialItem::CurrentTrialMap, kTrialMapNames)
        .Operation("StartMission", static_cast<void (NEWFREEMODETrialItem::*)()>(&NEWFREEMODETrialItem::StartMission));
}

}  // namespace crumple
