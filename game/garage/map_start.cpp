/*
 * Stops the music before asking for the scene; without a SceneLoader instance the music stops but
 * nothing loads.
 */
#include "game/garage/map_start.h"

#include "game/services/audio_manager.h"
#include "game/services/scene_loader.h"

namespace crumple {

void LoadPlayScene(const std::string& scene, bool withLoadShowAnim) {
    AudioManager::StopMusic();
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName(scene, withLoadShowAnim);
}

}  // namespace crumple
