#include "game/garage/newfreemode_trial_item.h"

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/interstitial_timer.h"
#include "game/services/scene_loader.h"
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

std::optional<NEWFREEMODETrialItem::TrialMap> NEWFREEMODETrialItem::ParseTrialMap(std::string_view name) {
    for (TrialMap m : {TrialMap::FREEMODE_INDUSTRIAL, TrialMap::City, TrialMap::CRASHARENA1,
                       TrialMap::NEWFREEMODE}) {
        if (SceneOf(m) == name) return m;
    }
    if (name == "Derby") return TrialMap::Derby;
    return std::nullopt;
}

void NEWFREEMODETrialItem::StartMission() const {
    PrefsStore::SetInt(GameConstants::PlayerFuel, 9);
    SessionData::Instance->StartMission = true;
    SessionData::Mission2Start = TrialId;
    if (GameData::IsPreTutorialCompleted()) {
        using P = SessionData::LastMapChoosePosition;
        switch (CurrentTrialMap) {
            case TrialMap::FREEMODE_INDUSTRIAL: SessionData::Instance->LastMap = P::Trials_FREEMODE_INDUSTRIAL; break;
            case TrialMap::City: SessionData::Instance->LastMap = P::Trials_City; break;
            case TrialMap::CRASHARENA1: SessionData::Instance->LastMap = P::Trials_CRASHARENA1; break;
            case TrialMap::NEWFREEMODE: SessionData::Instance->LastMap = P::Trials_CrashArena; break;
            case TrialMap::Derby: break;
        }
    }
    if (auto scene = SceneOf(CurrentTrialMap)) SceneLoader::Instance->LoadLevelByName(*scene, false);
    InterstitialTimer::ShowInterstitialIfReady("[NEWFREEMODETrialItem].StartMission()");
}

bool NEWFREEMODETrialItem::StartFirstOf(std::string_view folder) {
    const auto& records = Assets::LoadAll(folder);
    if (records.empty()) {
        Log::Error("no trial under \"" + std::string(folder) + "\"");
        return false;
    }
    const Record& r = records.front();
    NEWFREEMODETrialItem item;
    item.TrialId = r.Int("TrialId");
    std::string map = r.String("CurrentTrialMap", "NEWFREEMODE");
    auto parsed = ParseTrialMap(map);
    if (!parsed) throw AssetError(r.where() + ": field \"CurrentTrialMap\": unknown map \"" + map + "\"");
    item.CurrentTrialMap = *parsed;
    item.StartMission();
    return true;
}

}  // namespace crumple
