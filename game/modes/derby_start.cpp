/*
 * Both entry points write the session's derby flags and the arena's name first and load the scene
 * last, so the arena finds them in place when it reads them. A free fight needs only the session
 * and sets the fuel outright; a trial passes its checks before it writes anything, then takes one
 * unit of fuel. The result is false when a check fails or there is no scene loader.
 */
#include "game/modes/derby_start.h"

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/scene_loader.h"

namespace crumple {
namespace {

constexpr int kTankAfterStart = 9;

bool Load(const std::string& arena) {
    if (!SceneLoader::Instance) return false;
    SceneLoader::Instance->LoadLevelByName(arena, true);
    return true;
}

}  // namespace

bool DerbyStart::FreeDerby(const std::string& arena) {
    SessionData* session = SessionData::Instance;
    if (!session) return false;
    GameData::setFuel(kTankAfterStart);
    session->StartMission = false;
    session->IsStartDerbyTrial = false;
    session->LastMap = SessionData::LastMapChoosePosition::Derby;
    session->IsDerbyMode = true;
    SessionData::LegacyMapName = arena;
    return Load(arena);
}

bool DerbyStart::Trial(int index) {
    SessionData* session = SessionData::Instance;
    if (!session || !GameData::Instance || GameData::Fuel() <= 0) return false;
    bool preTutorial = !GameData::IsPreTutorialCompleted();
    const auto& trials = GameData::Instance->derbyTrialDatas;
    // Before the pre-tutorial is done the record comes from its own field, so the index is not
    // checked then. With 5 records, 0 to 4 pass and 5 is refused.
    if (!preTutorial && (index < 0 || index >= static_cast<int>(trials.size()))) return false;
    const DerbyTrialData& trial = preTutorial ? GameData::Instance->preTutorialderbyTrialData
                                              : trials[static_cast<std::size_t>(index)];
    GameData::setFuel(GameData::Fuel() - 1);
    session->IsDerbyMode = true;
    session->IsStartDerbyTrial = true;
    SessionData::DerbyTrial2StartIndex = index;
    if (!preTutorial) session->LastMap = SessionData::LastMapChoosePosition::Trials_Derby;
    SessionData::LegacyMapName = trial.DerbyMapName;
    return Load(trial.DerbyMapName);
}

}  // namespace crumple
