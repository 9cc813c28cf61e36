/*
 * Leaves or reloads a map through SceneLoader, first setting the time scale to 1 because a pause
 * may have left it at 0.
 */
#include "game/modes/play_flow.h"

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/services/audio_manager.h"
#include "game/services/scene_loader.h"
#include "platform/log.h"

namespace crumple {


void PlayFlow::LoadGarage() {
    AudioManager::StopMusic();
    Time::setTimeScale(1);
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("Garage");
}

bool PlayFlow::RestartMap() {
    // Tested before anything is changed: with 1 unit the restart goes ahead and leaves 0, and the
    // next one is refused.
    if (GameData::Fuel() <= 0) {
        Log::Warning("restart refused: no fuel");
        return false;
    }
    GameData::setFuel(GameData::Fuel() - 1);
    Time::setTimeScale(1);
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(SceneLoader::Instance->GetCurrSceneName());
    return true;
}

}  // namespace crumple
